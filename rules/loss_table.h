// The loss table: how much of its troops each side loses, read from the ratio
// of the two sides' battle powers.
#pragma once

// Percentages of their committed troops the two sides lose.
struct LossPercentages {
    int galanor = 0;
    int shadowLords = 0;
    bool operator==(const LossPercentages&) const = default;
};

// The row for power ratio `powerRatio` (Galanor's power over the
// ShadowLords'). Each row runs from its own lower bound up to the next row's,
// the bounds being single-precision constants: a ratio equal to a bound
// belongs to the row that starts there. Below 0.20, and for a NaN, the first
// row; from 5.00 on, infinity included, the last.
LossPercentages lossPercentages(float powerRatio);
