#include "tests/browser/temp_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace browser_test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaro-browser-XXXXXX");
  if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
}

TempDir::~TempDir() {
  if (m_path.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace browser_test
