// Watches the C++ heap of the whole process, the library's share included.
#pragma once

namespace vxapi::test::heap {

/// Blocks from `operator new` that are not yet deleted.
long LiveBlocks();

/// Grants the next `granted` requests and refuses the one after them.
void RefuseAfter(int granted);
/// Ends `RefuseAfter`, and says whether it came to the refusal.
bool StopRefusing();

}  // namespace vxapi::test::heap
