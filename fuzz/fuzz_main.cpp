// The libFuzzer entry of one target, chosen when the fuzzer is built (VELMORA_FUZZ_TARGET).
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The JSON reader names broken files on standard output; millions of such lines would
  // bury the fuzzer's own report.
  std::cout.setstate(std::ios::badbit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    velmora::fuzz::VELMORA_FUZZ_TARGET(data, size);
  } catch (const velmora::fuzz::Finding& finding) {
    std::fprintf(stderr, "finding: %s\n", finding.what.c_str());
    std::abort();
  }
  return 0;
}
