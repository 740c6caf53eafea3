// The benchmarks of speed. Each checks that it really did its work.
#pragma once

namespace bench {

class App;

void registerBenchmarks(App& app);

}  // namespace bench
