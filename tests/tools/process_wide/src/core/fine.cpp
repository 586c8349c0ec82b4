/*
 * Adds constants to a sum; the static table is const.
 */
namespace {
constexpr int kSteps = 2;
const std::string kText = "text";
}  // namespace

int total(int a, int b) {
  static const std::vector<int> table = {1, 2};
  static constexpr int kBase = 4;
  int sum = a + b;
  return sum + kBase + table[0];
}
