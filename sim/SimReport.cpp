/*
 * Turns a finished simulation into three text files and a chart. The text builders only return
 * strings and touch no disk, so they can be used without Write, which creates the folder, saves
 * each result and combines the outcomes into one answer.
 */
#include "sim/SimReport.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "sim/SimChart.h"

namespace df::SimReport {
namespace {

std::string Hours(double seconds) { return fmt::format("{:.2f} h", seconds / 3600); }

// Uses semicolons because the result becomes a single field of a comma-separated line: "hammer"
// and "anchor" give "hammer;anchor", and an empty list gives an empty field.
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ";") + name;
    return out;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    // A file that could not be opened leaves the stream in a failed state too, so this one test
    // covers opening as well as writing.
    if (!out) LogWarningf("sim: cannot write \"{}\"", file.string());
    return bool(out);
}

}  // namespace

std::string Csv(const SimResult& result) {
    // The 13 names here must keep the order of the values in the format call below, as nothing
    // else ties a column to its heading.
    std::string out =
            "run,wavesReached,cycle,goldEarned,goldSpent,diamondsMined,diamondsDelivered,upgradesWithGold,"
            "upgradesWithDiamonds,relics,end,startSeconds,gameSeconds\n";
    for (const SimRunRecord& r : result.runs)
        out += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{:.1f},{:.1f}\n", r.run, r.wavesReached, r.cycle, r.goldEarned,
                           r.goldSpent, r.diamondsMined, r.diamondsDelivered, r.upgradesWithGold, r.upgradesWithDiamonds,
                           Joined(r.relics), r.end, r.startSeconds, r.gameSeconds);
    return out;
}

std::string PurchasesCsv(const SimResult& result) {
    std::string out = "run,key,level,price,currency,gameSeconds\n";
    for (const SimPurchase& p : result.purchases)
        out += fmt::format("{},{},{},{},{},{:.1f}\n", p.run, p.key, p.level, p.price, p.withDiamonds ? "diamond" : "gold",
                           p.gameSeconds);
    return out;
}

std::string Summary(const SimResult& result) {
    int waves = 0, destroyed = 0;
    for (const SimRunRecord& r : result.runs) {
        waves = std::max(waves, r.wavesReached);
        // The comparison adds 1 for a lost base and 0 for any other end.
        destroyed += r.end == "baseDestroyed";
    }
    std::string out = fmt::format("policy {}, seed {}: {} runs, best wave {}, {} bases destroyed, {} diamonds delivered\n",
                                  result.options.policy, result.seed, result.runs.size(), waves, destroyed,
                                  result.diamondsInventory);
    // front() must not be called on an empty list, so a simulation without runs leaves this line
    // out.
    if (!result.runs.empty())
        out += fmt::format("first run: wave {}, {} diamonds\n", result.runs.front().wavesReached,
                           result.runs.front().diamondsDelivered);
    if (result.setSail)
        out += fmt::format("setSail after {} of game time at x1 ({:.0f} s)\n", Hours(result.setSailSeconds),
                           result.setSailSeconds);
    else
        out += fmt::format("no setSail; stopped after {} of game time at x1\n", Hours(result.gameSeconds));
    return out;
}

bool Write(const std::string& folder, const SimResult& result) {
    namespace fs = std::filesystem;
    std::error_code error;
    // With an error code the call does not throw. The code is not looked at, because a folder that
    // is missing shows up when the files in it fail to open.
    fs::create_directories(folder, error);
    const fs::path dir(folder);
    bool ok = WriteText(dir / "runs.csv", Csv(result));
    // The write stands before the && so that it runs even after an earlier failure; the other way
    // round, one bad file would stop the rest from being tried.
    ok = WriteText(dir / "purchases.csv", PurchasesCsv(result)) && ok;
    ok = WriteText(dir / "summary.txt", Summary(result)) && ok;
    // The chart follows the same rule: it is drawn and written whatever happened to the text
    // files.
    return PngWriter::Write((dir / "chart.png").string(), DrawSimChart(result)) && ok;
}

}  // namespace df::SimReport
