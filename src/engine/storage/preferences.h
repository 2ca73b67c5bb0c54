#pragma once

#include <string_view>

/// Integers that outlast the run. All of a frame's writes, records included, reach the disk together when
/// the frame ends. A stored value that is not an integer counts as absent.
namespace Piecemeal::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

}  // namespace Piecemeal::Preferences
