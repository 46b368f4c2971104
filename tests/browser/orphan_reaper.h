#pragma once

namespace browser_test {

// Makes this process the reaper of orphans among its descendants while the object lives.
// Helpers a child leaves behind, even in a session of their own (Chromium's crash handler),
// then become our children, and the destructor kills and reaps every child still there.
// Create it before starting the children and let it go after they were stopped.
class OrphanReaper {
 public:
  OrphanReaper();
  ~OrphanReaper();
  OrphanReaper(const OrphanReaper&) = delete;
  OrphanReaper& operator=(const OrphanReaper&) = delete;
};

}  // namespace browser_test
