// The JSON reader refuses every text that is not exactly one JSON value, as an error to report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace eng::test {
namespace {

struct RefusedCase {
  // It is streamed by SCOPED_TRACE, so a failure inside the loop says which case it came from.
  const char* what;
  std::string text;
  const char* reason;  // a fragment of the error
};

TEST(JsonReader, RefusesTextsThatAreNotOneValueWithAReason) {
  // The two NUL cases pass their length of 7, because a string built from a plain literal stops at
  // the first NUL. "[1]\0[2]" would then shrink to "[1]", which is one valid value. In both texts
  // three bytes come before the NUL, hence offset 3.
  const RefusedCase cases[] = {
      {"a number beyond a double", R"({"Speed": 1e999})", "number overflow"},
      {"a negative number beyond a double", "[-1e+9999]", "number overflow"},
      {"a second value after a NUL byte", std::string("[1]\0[2]", 7), "NUL byte at offset 3"},
      {"a NUL byte inside a string", std::string("[\"a\0b\"]", 7), "NUL byte at offset 3"},
      {"a second value", "[1] [2]", "parse error"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(c.text, &error).has_value());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(JsonReader, TellsWhichKeysAnObjectHeldTwice) {
  const auto root =
      JsonValue::Parse(R"([{"Cost": 5, "Day": 1, "Cost": -50, "Day": 2, "Cost": 0}, {"Cost": 5}])");
  ASSERT_TRUE(root.has_value());
  // A key is listed once for each time it comes back, in text order. Cost, Day, Cost, Day, Cost
  // gives the second Cost, the second Day and the third Cost.
  EXPECT_EQ((*root)[0].RepeatedKeys(), (std::vector<std::string>{"Cost", "Day", "Cost"}));
  EXPECT_EQ((*root)[0]["Cost"].AsInt(), 0) << "the view keeps the last value";
  EXPECT_TRUE((*root)[1].RepeatedKeys().empty());
  EXPECT_TRUE(root->RepeatedKeys().empty()) << "an array has no keys";

  // Repeats belong to the object that holds them and are not passed up to the root. Equal values
  // count too, as "d" shows.
  const auto nested = JsonValue::Parse(R"({"a": {"b": 1, "b": 2}, "c": [{"d": 1, "d": 1}]})");
  ASSERT_TRUE(nested.has_value());
  EXPECT_TRUE(nested->RepeatedKeys().empty());
  EXPECT_EQ((*nested)["a"].RepeatedKeys(), std::vector<std::string>{"b"});
  EXPECT_EQ((*nested)["c"][0].RepeatedKeys(), std::vector<std::string>{"d"});
}

}  // namespace
}  // namespace eng::test
