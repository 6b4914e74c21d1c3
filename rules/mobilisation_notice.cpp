/*
 * Builds the notices shown when troops join the army. A mobilised unit gets "<name> of <tribe>
 * mobilised" and a reinforced fortress gets "<fortress> reinforced", each above a troop line. Both
 * leave `ms` and `markCursorHex` at their defaults for the caller to change.
 */
#include "rules/mobilisation_notice.h"

namespace {

// "120 warriors, 40 riders": each type named only when there are any.
std::string troopsJoining(int warriors, int riders) {
    std::string text;
    if (warriors > 0) text = std::to_string(warriors) + " warriors";
    // The separator is added only when both counts are positive. With both zero the troop line is
    // empty.
    if (warriors > 0 && riders > 0) text += ", ";
    if (riders > 0) text += std::to_string(riders) + " riders";
    return text;
}

} // namespace

MobilisationNotice mobilisationNotice(const std::string& name, const std::string& tribe,
                                      int warriors, int riders) {
    return {.title = name + " of " + tribe + " mobilised", .text = troopsJoining(warriors, riders)};
}

MobilisationNotice reinforcedNotice(const std::string& fortressName, int warriors, int riders) {
    return {.title = fortressName + " reinforced", .text = troopsJoining(warriors, riders)};
}
