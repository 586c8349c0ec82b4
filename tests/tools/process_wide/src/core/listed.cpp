// Returns a reference to one static int shared by all callers.
int& kept() {
  static int kept = 0;
  return kept;
}
