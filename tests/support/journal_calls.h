/*
 * Reads the analytics journal line by line as JSON and flattens each entry into one string, in
 * file order, so that a test can compare the list with the calls it expects.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/files.h"

namespace Piecemeal {

/// The analytics journal of a data folder, each call as `Service.Call[arguments]`.
inline std::vector<std::string> JournalCalls(const std::filesystem::path& dataFolder) {
  std::vector<std::string> calls;
  const std::filesystem::path file = dataFolder / "analytics.jsonl";
  // A folder without a journal gives an empty list.
  std::istringstream lines(std::filesystem::exists(file) ? Files::ReadAll(file) : "");
  for (std::string line; std::getline(lines, line);) {
    const auto json = nlohmann::json::parse(line);
    calls.push_back(json.at("service").get<std::string>() + "." + json.at("call").get<std::string>() +
                    json.at("args").dump());
  }
  return calls;
}

}  // namespace Piecemeal
