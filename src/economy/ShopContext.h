#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "vehicle/KorvexController.h"

namespace korvex {

/// What the shop's components share about the game around them: the world number and vehicle
/// names their analytics events carry, paying from the bank, and the upgrade mission count.
namespace ShopContext {

/// The one-based world number (`currentLevel` + 1 of the level manager); 1 without a level manager.
int OneBasedWorld();
/// "Car", "Motorbike" or "Flying"; "Car" for a value outside the enumeration.
const char* VehicleTypeName(KorvexController::VehicleType type);
/// The name of the equipped vehicle type ("Car" without a vehicle controller).
const char* EquippedVehicleName();
/// Takes `price` from the bank and writes the bank to the store in this frame, so a restart never
/// hands spent cash back. Reports the design events "Purchase:" + world (value: the price) and
/// "Bank:" + world (value: the cash left).
void PayFromBank(IntScriptableData& bank, int price);
/// One unit of the daily missions' "buy upgrades" progress.
void CountUpgradeBought();
/// Tells the interstitial pacing that a video button was offered.
void SuggestVideo(const std::string& placement);

}  // namespace ShopContext
}  // namespace korvex
