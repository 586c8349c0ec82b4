// Nothing here is state: constants, member functions, types and aliases.
constexpr int kLimit = 3;
inline constexpr double kScale = 0.5;
const char* const kName = "fine";
using Handler = std::function<void()>;

struct Widget {
  static constexpr int rows = 30;
  static Widget make(int rows);
  static int width() { return 1; }
};

int count_of(const Widget& widget);

template <class T>
concept Counted = requires { T::count; };
