#pragma once

#include "maplib/point.h"

// The two ends of a radio link.
namespace kv {

/// An antenna above a map position. Heights are in metres, gains and losses in dB.
struct Antenna : Point {
    explicit Antenna(float height) : Height(height) {}
    Antenna(const Point& pos, float gain, float height, int pol) : Point(pos), Height(height), Gain(gain), Pol(pol) {}
    virtual ~Antenna() = default;

    virtual void SetHeight(float height) { Height = height; }

    /// The altitude of the antenna itself above sea level.
    float Top() const { return z + Height; }

    float Height; ///< Above the ground.
    float Gain = 0;
    int Pol = 0;
};

/// The power in watts for which the models give their field strengths.
constexpr float ReferencePower = 10;

struct Transmitter : Antenna {
    explicit Transmitter(float height) : Antenna(height), Heff(height) {}
    Transmitter(const Point& pos, float gain, float height, int pol, float power)
        : Antenna(pos, gain, height, pol), Power(power), Heff(height)
    {
    }

    /// Sets the effective height as well.
    void SetHeight(float height) override;

    void SetLoss(float loss) { Loss = loss; }

    /// Sets the effective height to that of the antenna above the mean terrain, and to no less than 1 m.
    void ComputeEffectiveHeight(float meanTerrain);

    float Power = ReferencePower; ///< In watts.
    float Loss = 0;
    float Heff; ///< The effective height.
};

struct Receiver : Antenna {
    explicit Receiver(float height) : Antenna(height) {}
    Receiver(const Point& pos, float gain, float height, int pol, float value)
        : Antenna(pos, gain, height, pol), Value(value)
    {
    }

    float Loss = 0;
    float Value = 0; ///< A level of the owner's choice, which no model reads.
};

} // namespace kv
