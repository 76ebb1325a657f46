#include "calculator/single_path.h"

#include "models/link/radio_link.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

/// Up to this length in metres the models have nothing to say, and Egli's formula answers.
constexpr double ShortPath = 1000;

double EgliLoss(const Transmitter& tx, const Receiver& rx, double distance, const FrequencyTerms& frequency)
{
    const double common = 40 * std::log10(distance / MetresPerKm) - 20 * std::log10(tx.Heff) + 20 * frequency.LogMhz();
    return rx.Height >= 10 ? common + 85.9 - 20 * std::log10(rx.Height) : common + 76.3 - 10 * std::log10(rx.Height);
}

int ShortPathField(const ProfileTask& task, double distance, float frequencyHz)
{
    RequireValidInput(task.Link.TxHeight > 0 && task.Link.RxHeight > 0);
    FrequencyTerms frequency;
    frequency.SetFrequency(frequencyHz);
    const Transmitter tx({0, 0, task.Heights.front()}, 0, task.Link.TxHeight, task.Link.Polarisation, ReferencePower);
    const Receiver rx({0, 0, task.Heights.back()}, 0, task.Link.RxHeight, task.Link.Polarisation, 5e-7F);
    const double field = frequency.PowerToField(LinkBudget(tx, rx, EgliLoss(tx, rx, distance, frequency)));
    return std::max(TruncToInt(field), LowestValue);
}

std::string EndOfPathAnswer(const ProfileTask& task, const TaskFile& config, const BoundModel& model)
{
    const int points = static_cast<int>(task.Heights.size());
    const double length = static_cast<double>(task.Step) * points;
    const int field =
        length > ShortPath ? TruncToInt(model->CalcPt(points - 1)) : ShortPathField(task, length, config.FrequencyHz);
    return Format("[Resp]\nField=%d\n\n", field);
}

std::string WholePathAnswer(const ProfileTask& task, const BoundModel& model)
{
    const int points = static_cast<int>(task.Heights.size());
    std::vector<float> fields(points, NearRangeValue);
    model->CalcProfile(1, points, fields.data());

    std::string answer = Format("%d\n%d\n", points, task.Step);
    for (int i = 0; i < points; ++i)
        answer += Format("%g\t0\t%d\n", task.Heights[i], TruncToInt(std::floor(fields[i] + 0.5)));
    return answer;
}

} // namespace

void RunSinglePath(const fs::path& taskFile, const TaskFile& config, BoundModel& model)
{
    const ProfileTask task = ReadProfileTask(taskFile);
    const int points = static_cast<int>(task.Heights.size());
    const std::vector<int> codes(points, task.Code);
    model.Prepare(task.Link, config.FrequencyHz, static_cast<float>(task.Step),
                  static_cast<float>((points + 1.0) * task.Step / MetresPerKm));
    model->SetProfile(points, task.Heights.data(), codes.data());
    WriteFile(taskFile,
              config.Mode == RunMode::EndOfPath ? EndOfPathAnswer(task, config, model) : WholePathAnswer(task, model));
}

} // namespace kv
