#pragma once

namespace korvex {

class Transform;

// Ground detail of the first world's sections: what a cleared section still shows (road markings,
// kerbs, parking lines, manhole covers, crop rows, grass tufts, dirt patches). Each section's detail
// is one mesh (built the first time, kept across engine resets) on one "Ground Detail" object under
// `props`: a single draw, no colliders, no outline, nothing the navigation surface sees.

void LayFarmGroundDetail(Transform& props);
void LaySuburbGroundDetail(Transform& props);
void LayGasStationGroundDetail(Transform& props);
void LayDowntownGroundDetail(Transform& props);

}  // namespace korvex
