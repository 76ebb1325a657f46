#include "korvane/core/common/storable_text.h"
#include "korvane/core/common/texts.h"
#include "korvane/ui/project_window/node_properties.h"
#include "platform/number_text.h"
#include "widgets/qt_text.h"

namespace kv {
namespace {

constexpr float InterferenceProbability = 10;

Property NameProperty(TReceiver& receiver)
{
    return TextProperty("Name", receiver.Name).Sending(Notice::ReceiverRenamed);
}

Property HeightProperty(TReceiver& receiver, EditStyle style, UserInterface& ui)
{
    return AntennaHeightProperty(receiver.H, style, [&ui](bool tell) { TReceiver::InvalidateResults(tell, ui); });
}

Property MethodProperty(TReceiver& receiver, Environment& env)
{
    return ModelProperty(receiver.Method, env)
        .Then([&receiver] { receiver.UpdateLineOfSightFlag(); })
        .Sending(Notice::ReceiverModelChanged);
}

/// The minimum power once more, as a field strength.
Property MinFieldProperty(TReceiver& receiver, const TProject& project)
{
    const auto commit = [&receiver, &project](const QString& text) {
        return Assign(receiver.P_min, StorableFloat(receiver.PowerFromField(project, NumberOf(text))));
    };
    return {{"Min. field strength [dBuV/m]", NumberText(receiver.MinFieldStrength(project))}, commit};
}

Property ProbabilityProperty(TReceiver& receiver, const Workspace& work, UserInterface& ui)
{
    const auto commit = [&receiver, &work, &ui](const QString& text) {
        const float probability = NumberOf(text);
        if (probability == InterferenceProbability && receiver.Prob != probability) {
            const TProject& project = *work.ActiveProject;
            receiver.P_min = StorableFloat(receiver.PowerFromField(project, BandMinFieldStrength(project)));
            receiver.MinPowerChanged(work, ui);
        }
        return Assign(receiver.Prob, probability);
    };
    return {{"Probability [%]", ToQString(FormatFloatText("%.0f", receiver.Prob))}, commit};
}

Property ClearanceProperty(int& percent)
{
    return {{"Minimum clearance [%]", QString::number(percent), EditStyle::UnsignedInteger},
            [&percent](const QString& text) { return Assign(percent, LeadingInt(text.toStdString())); }};
}

} // namespace

std::vector<Property> ReceiverProperties(TReceiver& receiver, const Context& context, UserInterface& ui)
{
    using enum EditStyle;
    const Workspace& work = context.Work;
    const auto hook = [&](void (TReceiver::*changed)(const Workspace&, UserInterface&) const) {
        return [&receiver, &work, &ui, changed] { (receiver.*changed)(work, ui); };
    };
    if (receiver.LineOfSight) {
        return {
            NameProperty(receiver),
            HeightProperty(receiver, Text, ui),
            MethodProperty(receiver, context.Env),
            ClearanceProperty(receiver.N_min).Then(hook(&TReceiver::MinClearanceChanged)),
        };
    }
    return {
        NameProperty(receiver),
        HeightProperty(receiver, UnsignedDecimal, ui),
        NumberProperty("Transmit power [dBW]", receiver.P, SignedDecimal).Then(hook(&TReceiver::PowerChanged)),
        NumberProperty("Gain [dBi]", receiver.G, SignedDecimal).Then(hook(&TReceiver::GainChanged)),
        CodeProperty("Polarization", receiver.RxPol, PolarisationNames),
        NumberProperty("Minimum power [dBm]", receiver.P_min, Text).Then(hook(&TReceiver::MinPowerChanged)),
        MinFieldProperty(receiver, *work.ActiveProject).Then(hook(&TReceiver::MinPowerChanged)),
        MethodProperty(receiver, context.Env),
        CodeProperty("Terrain usage", receiver.Options, TerrainUsageNames),
        ProbabilityProperty(receiver, work, ui),
    };
}

} // namespace kv
