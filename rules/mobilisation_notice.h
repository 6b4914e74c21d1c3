// The notices that tell the player troops have joined the army.
#pragma once

#include "rules/presentation.h"

#include <string>

// "<name> of <tribe> mobilised" over the unit's troops.
MobilisationNotice mobilisationNotice(const std::string& name, const std::string& tribe,
                                      int warriors, int riders);

// "<fortress> reinforced" over the troops added to its garrison.
MobilisationNotice reinforcedNotice(const std::string& fortressName, int warriors, int riders);
