#pragma once

/// What the sample and the debug options send, so that it can be told from real play.
namespace Piecemeal::Tessavine::Analytics::Samples {

inline constexpr const char* kTestLevel = "0";
inline constexpr const char* kTestEvent = "Analytics:TestEvent";
inline constexpr const char* kTestValueEvent = "Analytics:TestEvent:Value";
inline constexpr float kTestValue = 300;

}  // namespace Piecemeal::Tessavine::Analytics::Samples
