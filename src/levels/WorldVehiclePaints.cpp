/*
 * Recolours the materials held by the current vehicle controller in place, pairing paints with
 * materials by index.
 */
#include "levels/WorldVehiclePaints.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/render/Material.h"
#include "vehicle/KorvexController.h"

namespace korvex {

void WorldVehiclePaints::Start() {
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    std::vector<MaterialPtr>& materials = vehicle->matsForSpeedChange;
    if (paints.size() != materials.size())
        Log::Write("WorldVehiclePaints: " + std::to_string(paints.size()) + " paints for " +
                   std::to_string(materials.size()) + " speed-level materials; the rest keep their paint");
    // The shorter list sets the range: with 3 paints and 5 materials, indices 0 to 2 are visited
    // and neither vector is overrun.
    const size_t count = std::min(paints.size(), materials.size());
    for (size_t i = 0; i < count; ++i)
        if (materials[i]) materials[i]->SetColor(paints[i]);
}

}  // namespace korvex
