#include "calculator/bound_model.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/text.h"

namespace kv {
namespace {

constexpr const char* UnsupportedMethod = "Unsupported prediction method selected";

/// The longest name that a method of kvprop.par may have.
constexpr std::size_t MaxMethodName = 11;

} // namespace

MethodParameters ReadMethodParameters(const fs::path& parameterFile, std::string_view method)
{
    if (method.size() > MaxMethodName)
        throw Error(UnsupportedMethod);
    const TConfig file(parameterFile);
    const int id = file.GetInt(method, "Id", -1);
    const fs::path library = PathFromFileText(file.GetString(method, "Dll"));
    if (id == -1 || library.empty())
        throw Error(UnsupportedMethod);
    return {id, file.GetInt(method, "Options", DefaultModelOptions), parameterFile.parent_path() / library};
}

void BoundModel::BindModelPlugin(const MethodParameters& method)
{
    if (!plugin_ || method.Dll != method_.Dll) {
        plugin_.reset();
        plugin_ = ModelPlugin::Load(method.Dll);
    }
    if (!plugin_)
        throw Error(UnsupportedMethod);
    method_ = method;
}

void BoundModel::Prepare(const LinkSettings& link, float frequencyHz, float step, float rangeKm)
{
    BindModelPlugin(ReadMethodParameters(parameterFile_, link.Method));
    // The field models take the logarithm of the receiver's height; the transmitter's enters as an effective height.
    RequireValidInput(link.RxHeight > 0 || EqualsNoCase(link.Method, LineOfSightMethod));

    plugin_->SetGlobalData(static_cast<float>(frequencyHz * 1e-6), step, rangeKm);
    if (plugin_->SetTxRx(link.TxHeight, link.RxHeight, link.Polarisation, static_cast<float>(link.TimePercentage),
                         method_.Options) == 0)
        throw Error("The prediction method " + Cp1250ToUtf8(link.Method) +
                    " cannot be used: its curves are missing or do not cover the time percentage");
}

} // namespace kv
