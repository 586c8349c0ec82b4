// Holds changeable state at namespace scope and in function statics, some per thread.
bool stopping = false;
thread_local int depth = 0;

Registry& registry() {
  static Registry built(load_everything());
  return built;
}

std::vector<int>& scratch() {
  static thread_local std::vector<std::pair<int, const Thing*>> buffer;
  return buffer;
}
