#include "models/kvp1546/curve_file.h"
#include "models/kvp370/curve_tables.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <iostream>
#include <vector>

// Turns a table of data/curves into the form in which a model reads it: the curve file of P.1546, or the source of the
// tables that are compiled into the P.370 model.
namespace kv {
namespace {

struct Row {
    double TimePercent;
    std::string Band; ///< A frequency in MHz, or the name of a band.
    double DistanceKm;
    std::vector<double> Fields;
};

double Number(std::string_view text)
{
    const std::optional<double> number = ParseDouble(text);
    if (!number)
        throw Error("not a number: " + std::string(text));
    return *number;
}

Row ParseRow(std::string_view line, std::size_t curveCount)
{
    constexpr std::size_t KeyCount = 3;
    const std::vector<std::string_view> cells = Tokenize(line, ",");
    if (cells.size() != KeyCount + curveCount)
        throw Error("wrong number of columns: " + std::string(line));
    Row row{Number(cells[0]), std::string(cells[1]), Number(cells[2])};
    std::transform(cells.begin() + KeyCount, cells.end(), std::back_inserter(row.Fields), Number);
    return row;
}

/// The rows below the line of column names.
std::vector<Row> ReadTable(const fs::path& path, std::size_t curveCount)
{
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw Error("cannot read " + path.string());
    const std::vector<std::string_view> lines = SplitLines(*text);
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows.push_back(ParseRow(lines[i], curveCount));
    return rows;
}

p1546::CurveMatrix FindMatrix(const std::vector<Row>& rows, double timePercent, double frequencyMhz)
{
    p1546::CurveMatrix matrix{};
    for (std::size_t point = 0; point < p1546::CurveDistancesKm.size(); ++point) {
        const double km = p1546::CurveDistancesKm[point];
        const auto found = std::ranges::find_if(rows, [&](const Row& row) {
            return row.TimePercent == timePercent && row.DistanceKm == km && Number(row.Band) == frequencyMhz;
        });
        if (found == rows.end())
            throw Error(Format("no row for %g %%, %g MHz and %g km", timePercent, frequencyMhz, km));
        for (std::size_t curve = 0; curve < matrix.size(); ++curve)
            matrix[curve][point] = found->Fields[curve];
    }
    return matrix;
}

std::string P1546File(const fs::path& table)
{
    const std::vector<Row> rows = ReadTable(table, p1546::CurveHeights.size());
    std::string bytes;
    for (const double timePercent : p1546::CurveTimePercents) {
        for (const double frequencyMhz : p1546::CurveFrequenciesMhz)
            AppendRecord(bytes, FindMatrix(rows, timePercent, frequencyMhz));
    }
    return bytes;
}

/// Each time percentage and band of P.370 has its curves at the distances of that time percentage, and nothing else.
void CheckP370Distances(const std::vector<Row>& rows)
{
    std::size_t checked = 0;
    for (const int timePercent : {50, 10}) {
        for (const std::string_view band : {"VHF", "UHF"}) {
            std::vector<double> distances;
            for (const Row& row : rows) {
                if (row.TimePercent == timePercent && row.Band == band)
                    distances.push_back(row.DistanceKm);
            }
            if (!std::ranges::equal(distances, p370::CurveDistancesKmFor(timePercent)))
                throw Error(Format("the %d %% curves of %s are not at the distances of their time percentage",
                                   timePercent, std::string(band).c_str()));
            checked += distances.size();
        }
    }
    if (checked != rows.size())
        throw Error("rows for another time percentage or band");
}

std::string P370Source(const fs::path& table)
{
    const std::vector<Row> rows = ReadTable(table, p370::CurveHeights.size());
    CheckP370Distances(rows);
    std::string source = R"(// Written by make_curves.
#include "models/kvp370/curve_tables.h"

std::span<const kv::p370::CurvePoint> kv::p370::CurvePoints()
{
    static constexpr CurvePoint Points[] = {
)";
    for (const Row& row : rows) {
        source += Format("        {%g, Band::%s, %g, {", row.TimePercent, row.Band.c_str(), row.DistanceKm);
        for (const double field : row.Fields)
            source += Format("%#gF, ", field);
        source += "}},\n";
    }
    return source + "    };\n    return Points;\n}\n";
}

} // namespace
} // namespace kv

int main(int argc, char** argv)
{
    const std::string_view recommendation = argc == 4 ? argv[1] : "";
    if (recommendation != "p1546" && recommendation != "p370") {
        std::cerr << "Usage: make_curves p1546|p370 TABLE OUTPUT\n";
        return 2;
    }
    try {
        kv::WriteFile(argv[3], recommendation == "p1546" ? kv::P1546File(argv[2]) : kv::P370Source(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "make_curves: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
