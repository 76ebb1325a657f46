#pragma once

// The Krasovsky ellipsoid of 1940, on which all the projected grids lie.
namespace kv::krasovsky {

constexpr double SemiMajorAxisM = 6378245;
constexpr double SemiMinorAxisM = 6356863;

constexpr double SquaredAxesDifference = SemiMajorAxisM * SemiMajorAxisM - SemiMinorAxisM * SemiMinorAxisM;
constexpr double EccentricitySquared = SquaredAxesDifference / (SemiMajorAxisM * SemiMajorAxisM);
constexpr double SecondEccentricitySquared = SquaredAxesDifference / (SemiMinorAxisM * SemiMinorAxisM);

} // namespace kv::krasovsky
