#include "rules/loss_table.h"

#include <iterator>

namespace {

struct LossRow {
    float from; // lowest ratio of the row
    LossPercentages losses;
};

// The first row, which has no lower bound.
constexpr LossPercentages belowFirstBound{100, 0};
// Every other row with its lower bound, in rising order.
constexpr LossRow rows[] = {
    {0.20f, {100, 5}}, {0.25f, {95, 6}},  {0.30f, {88, 7}},  {0.35f, {82, 8}},  {0.40f, {75, 9}},
    {0.45f, {70, 10}}, {0.50f, {65, 11}}, {0.55f, {60, 12}}, {0.60f, {55, 13}}, {0.65f, {50, 14}},
    {0.70f, {45, 15}}, {0.75f, {40, 16}}, {0.80f, {35, 16}}, {0.85f, {30, 17}}, {0.90f, {27, 17}},
    {0.95f, {25, 18}}, {1.00f, {18, 25}}, {1.05f, {17, 27}}, {1.11f, {17, 30}}, {1.18f, {16, 35}},
    {1.25f, {16, 40}}, {1.33f, {15, 45}}, {1.43f, {14, 50}}, {1.54f, {13, 55}}, {1.67f, {12, 60}},
    {1.82f, {11, 65}}, {2.00f, {10, 70}}, {2.22f, {9, 75}},  {2.50f, {8, 82}},  {2.86f, {7, 88}},
    {3.33f, {6, 95}},  {4.00f, {5, 100}}, {5.00f, {0, 100}},
};

} // namespace

LossPercentages lossPercentages(float powerRatio) {
    for (auto row = std::rbegin(rows); row != std::rend(rows); ++row)
        if (powerRatio >= row->from) return row->losses;
    return belowFirstBound;
}
