// The list of the fixture: one entry still held, one whose variable is gone.
constexpr Entry kEntries[] = {
    {"core/listed.cpp: kept", "kept()", "listed, so fine"},
    {"core/listed.cpp: gone", "gone()", "the variable was removed"},
};
