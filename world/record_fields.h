// One comma-separated record of a data file, read field by field. Missing
// fields read as 0 or empty, so short lines and damaged files still give a
// complete record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class RecordFields {
  public:
    // No number in a scenario or saved-game record means anything beyond
    // this; keeping damaged values inside it lets the rules add and multiply
    // positions and troop counts without overflowing.
    static constexpr int limit = 100000;
    // The longest field kept, far beyond any name: a record read with this
    // cut keeps all its fields within a line's limit however long one of
    // its texts was.
    static constexpr std::size_t longestField = 1000;

    explicit RecordFields(std::string_view line);

    // Field `number` (1-based) as it stands, spaces included.
    std::string text(int number) const;
    // Field `number` as an integer, within +-limit.
    int integer(int number) const;
    // Field `number` as an integer, however large.
    int unlimitedInteger(int number) const;

  private:
    std::vector<std::string> fields_;
};

// `text` as a record writes it: without the separators and line ends that
// would split the field or the line when it is read back.
std::string recordText(std::string_view text);
