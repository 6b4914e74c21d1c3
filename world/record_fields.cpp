#include "world/record_fields.h"

#include "media/text.h"

#include <algorithm>

RecordFields::RecordFields(std::string_view line) : fields_(media::splitFields(line)) {}

std::string RecordFields::text(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) > fields_.size()) return "";
    return fields_[static_cast<std::size_t>(number) - 1];
}

int RecordFields::integer(int number) const {
    return std::clamp(media::textToInt(text(number)), -limit, limit);
}
