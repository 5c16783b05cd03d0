// The report of a simulation: one CSV line a run, a short summary, the chart.
#pragma once
#include <string>

#include "sim/SimRunLog.h"

namespace df {

namespace SimReport {
std::string Csv(const SimResult& result);
std::string PurchasesCsv(const SimResult& result);
std::string Summary(const SimResult& result);
// Writes runs.csv, purchases.csv, summary.txt and chart.png into the folder; false when one cannot be written.
bool Write(const std::string& folder, const SimResult& result);
}  // namespace SimReport

}  // namespace df
