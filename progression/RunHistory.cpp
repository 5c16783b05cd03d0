/*
 * Keeps the finished runs in one static list, mirrored in a JSON file. Awake loads the file and
 * offers the list to state dumps; AddRun and ResetData change the list first and then rewrite the
 * whole file from it. ToJson and FromJson must agree on keys and ending names, since one unusable
 * row makes the whole file unusable.
 */
#include "progression/RunHistory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/StateDump.h"
#include "progression/JsonSaveFile.h"
#include "progression/SaturatingMath.h"

namespace df {
namespace {

using nlohmann::json;

json ToJson(const RunRecord& run) {
    return {{"wave", run.wave},         {"ending", RunHistory::EndingName(run.ending)},
            {"gold", run.gold},         {"diamonds", run.diamonds},
            {"relics", run.relics},     {"seconds", run.seconds}};
}

// Leaves out untouched on failure. Fractions are refused, as is a missing key.
bool Int(const json& row, const char* key, int32_t& out) {
    const auto found = row.find(key);
    if (found == row.end() || !found->is_number_integer()) return false;
    const int64_t value = found->get<int64_t>();
    // Unsigned values beyond the int64_t range turn negative in the conversion above, so
    // 18446744073709551615 arrives as -1 and is refused here too.
    if (value < 0 || value > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(value);
    return true;
}

bool FromJson(const json& row, RunRecord& run) {
    if (!row.is_object()) return false;
    const auto seconds = row.find("seconds");
    const auto ending = row.find("ending");
    if (seconds == row.end() || !seconds->is_number() || seconds->get<double>() < 0) return false;
    if (ending == row.end() || !ending->is_string()) return false;
    // A whole number is accepted as well as a fraction, unlike the counts, which must be integers.
    run.seconds = seconds->get<float>();
    if (*ending == RunHistory::EndingName(RunRecord::Ending::lost))
        run.ending = RunRecord::Ending::lost;
    else if (*ending == RunHistory::EndingName(RunRecord::Ending::returned))
        run.ending = RunRecord::Ending::returned;
    else
        return false;
    return Int(row, "wave", run.wave) && Int(row, "gold", run.gold) && Int(row, "diamonds", run.diamonds) &&
           Int(row, "relics", run.relics);
}

}  // namespace

void RunHistory::Awake() {
    LoadData();
    // The callback reads the list when it runs, so later runs appear without registering again.
    StateDump::Register("runHistory", [] {
        json rows = json::array();
        for (const RunRecord& run : runs) rows.push_back(ToJson(run));
        const RunTotals totals = Totals();
        return json{{"runs", rows},
                    {"totals",
                     {{"runs", totals.runs},
                      {"bestWave", totals.bestWave},
                      {"gold", totals.gold},
                      {"diamonds", totals.diamonds},
                      {"relics", totals.relics},
                      {"seconds", totals.seconds}}}};
    });
}

// These words are stored in the file; changing one makes rows saved with it unreadable.
std::string_view RunHistory::EndingName(RunRecord::Ending ending) {
    return ending == RunRecord::Ending::lost ? "lost" : "returned";
}

void RunHistory::LoadData() {
    // Rows gather here first, so a bad third row cannot leave two behind in the history.
    std::vector<RunRecord> read;
    const bool loaded = JsonSaveFile::Load(kFile, [&read](const json& content) {
        const auto rows = content.is_object() ? content.find("runs") : content.end();
        if (!content.is_object() || rows == content.end() || !rows->is_array()) return false;
        for (const json& row : *rows) {
            RunRecord run;
            if (!FromJson(row, run)) return false;
            read.push_back(run);
        }
        return true;
    });
    runs = loaded ? std::move(read) : std::vector<RunRecord>{};
}

void RunHistory::SaveData() {
    json rows = json::array();
    for (const RunRecord& run : runs) rows.push_back(ToJson(run));
    JsonSaveFile::Save(kFile, {{"runs", rows}});
}

void RunHistory::AddRun(const RunRecord& run) {
    runs.push_back(run);
    SaveData();
}

RunTotals RunHistory::Totals() {
    RunTotals totals;
    for (const RunRecord& run : runs) {
        // Sums stop at 2147483647, so a long history cannot turn a total negative.
        totals.runs = SaturatingAdd(totals.runs, 1);
        totals.bestWave = std::max(totals.bestWave, run.wave);
        totals.gold = SaturatingAdd(totals.gold, run.gold);
        totals.diamonds = SaturatingAdd(totals.diamonds, run.diamonds);
        totals.relics = SaturatingAdd(totals.relics, run.relics);
        totals.seconds += run.seconds;
    }
    return totals;
}

std::string RunHistory::FormatPlayTime(float seconds) {
    // Rounding comes before the split into units: 59.6 becomes 60 and prints "0:01:00", never
    // "0:00:60". Negative times and NaN give 0.
    const long total = std::lround(std::max(0.0f, seconds));
    return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void RunHistory::ResetData() {
    runs.clear();
    SaveData();
}

}  // namespace df
