# Writes OUTPUT, a C++ source holding every file of INPUTS (paths ending in <id>.bmp) as a byte
# array, and the table that FindBitmapResource searches.
set(arrays "")
set(entries "")
foreach(input IN LISTS INPUTS)
  get_filename_component(id ${input} NAME_WE)
  if(NOT id MATCHES "^[0-9]+$")
    message(FATAL_ERROR "bitmap file names are resource ids: ${input}")
  endif()
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "constexpr unsigned char kBitmap${id}[] = {${bytes}};\n")
  string(APPEND entries "    {${id}, kBitmap${id}, sizeof kBitmap${id}},\n")
endforeach()

file(WRITE ${OUTPUT}.tmp
"// Generated from res/bitmaps by embed_bitmaps.cmake.
#include \"res/bitmap_resources.h\"


namespace {

${arrays}
struct Entry {
  int id;
  const unsigned char* bytes;
  std::size_t size;
};

const Entry kEntries[] = {
${entries}    {0, nullptr, 0},
};

}  // namespace

std::span<const std::byte> FindBitmapResource(int id) {
  for (const Entry& entry : kEntries) {
    if (entry.id == id && entry.bytes != nullptr) {
      return {reinterpret_cast<const std::byte*>(entry.bytes), entry.size};
    }
  }
  return {};
}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
