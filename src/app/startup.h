#pragma once

namespace velmora {

// The start-up sequence and the choice of front-end; returns the process exit status.
int velmora_main(int argc, char** argv);

}  // namespace velmora
