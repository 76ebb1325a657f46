#pragma once

#include "models/model_plugin.h"

#include <string>
#include <vector>

// What the models' tests and benchmark share.
namespace kv::test {

/// The plug-in of the stage, and its plain reference. Both throw when the library does not load.
ModelPlugin LoadModel(const std::string& name);
ModelPlugin LoadPlainModel(const std::string& name);

struct LinkSetup {
    float Mhz = 450;
    float TxHeight = 50;
    float RxHeight = 1.5;
    int Options = DefaultModelOptions;
    float TimePercent = 50;
    float Step = 100;
};

/// SetGlobalData for a range of 100 km, and SetTxRx. True when the model is ready.
bool Prepare(const ModelPlugin& model, const LinkSetup& link);

using Heights = std::vector<float>;

/// SetProfile, with one code word for each height or with none.
void GiveProfile(const ModelPlugin& model, const Heights& heights, const std::vector<int>& codes = {});

/// A straight path through the landscape of MountainHeight. Each `path` number gives another.
Heights Mountains(int count, int path);

/// The same landscape pressed flat: whole metres, between 15 below and 20 above the sea.
Heights Lowland(int count, int path);

/// Patches of every area class, with and without forest.
std::vector<int> MixedClutter(int count);

} // namespace kv::test
