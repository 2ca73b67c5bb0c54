/*
 * Fills a format from a list whose length is known only at run time; a placeholder beyond the list
 * makes fmt throw.
 */
#include "utils/logging/log_utils.h"

#include <fmt/args.h>

namespace Piecemeal::LogUtils {

std::string FillFormat(std::string_view format, const std::vector<std::string>& texts) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& text : texts) arguments.push_back(text);
  return fmt::vformat(format, arguments);
}

}  // namespace Piecemeal::LogUtils
