#pragma once

#include <cmath>
#include <string>
#include <vector>

// The plain models: every formula evaluated as it is written, afresh for each sample. They are the reference for the
// plug-ins, with which they share no computing code, and they trust their caller to keep the order of the calls.
namespace kv::plain {

struct State {
    double F = 0; ///< In MHz.
    double Step = 0;
    float Hb = 0;
    float Hm = 0;
    float Pr = 0;
    int Options = 0;
    std::vector<float> Bulge;
    std::vector<float> H;
    std::vector<float> Hc; ///< H less the bulge.
    std::vector<int> Codes;

    int N() const { return static_cast<int>(H.size()); }
    double Wavelength() const { return 300 / F; }
    double TxTop() const { return H[0] + Hb; }
    double RxTop(int i) const { return Hc[i] + Hm; }
    int AreaClass(int i) const;
    bool IsForest(int i) const { return (Codes[i] & 0x04) != 0; }
};

/// Each plain plug-in defines these four.
void FrequencyRange(float& lowest, float& highest);
bool PrepareLink(State& s);
void PrepareProfile(const State& s);
double Result(const State& s, int i);

double Degrees(double radians);
double FreeSpaceField(double d);

inline double FresnelRadius(const State& s, double d1, double d2)
{
    return std::sqrt(s.Wavelength() * d1 * d2 / (d1 + d2));
}

/// The mean terrain 3 to 15 km from the transmitter.
double MeanTerrainHeight(const State& s);

/// The mean terrain from 1 km to the sample, or to 15 km.
double MeanTerrainHeightAt(const State& s, int i);

/// At least 1 m.
double EffectiveHeight(const State& s, double meanTerrain);

/// The loss that the options 0x08 and 0x10 ask for.
double ReceiverSideLoss(const State& s, int i);

/// The rows of a table in data/curves that begin with `key`, without it: a distance and then the fields.
std::vector<std::vector<double>> ReadCurveRows(const std::string& fileName, const std::string& key);

} // namespace kv::plain
