// What long use costs: the memory after many pages and after a long list, and the frames that show rows for
// the first time. The memory is the whole process's, the demo shop included.
#pragma once

namespace bench {

class App;

void printFootprint(App& app);

}  // namespace bench
