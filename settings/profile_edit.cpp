#include "settings/profile_edit.h"

#include "settings/profile_lookup.h"
#include "settings/profile_text.h"

namespace {

// The line break of the text's first line; CRLF, the format's own, when there is none.
std::string_view LineBreakOf(std::string_view text) {
  const std::size_t lineFeed = text.find('\n');
  if (lineFeed == text.npos) return "\r\n";
  return lineFeed > 0 && text[lineFeed - 1] == '\r' ? "\r\n" : "\n";
}

std::string Spliced(std::string_view text, std::size_t from, std::size_t to,
                    std::string_view insert) {
  std::string result;
  result.reserve(text.size() + insert.size());
  result.append(text.substr(0, from)).append(insert).append(text.substr(to));
  return result;
}

// Inserts whole lines at offset: a line break first when offset is the end of a last line
// that has none.
std::string InsertLines(std::string_view text, std::size_t offset, std::string_view lines) {
  const bool needsBreak = offset == text.size() && !text.empty() && text.back() != '\n';
  std::string insert = needsBreak ? std::string(LineBreakOf(text)) : std::string();
  insert.append(lines);
  return Spliced(text, offset, offset, insert);
}

}  // namespace

std::string ProfileValueText(std::string_view value) {
  value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
  const bool changedByReading =
      TrimProfileBlanks(value) != value || StripProfileQuotes(value) != value;
  return changedByReading ? "\"" + std::string(value) + "\"" : std::string(value);
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
  const std::string_view lineBreak = LineBreakOf(text);
  const std::string entry = std::string(key) + "=" + ProfileValueText(value);

  ProfileLineReader reader(text);
  ProfileLine line;
  if (!reader.SkipToSection(section, line)) {
    return InsertLines(
        text, text.size(),
        "[" + std::string(section) + "]" + std::string(lineBreak) + entry + std::string(lineBreak));
  }
  std::size_t afterLastEntry = line.next;  // the header's line, at first
  while (reader.Next(line) && line.kind != ProfileLine::Kind::Section) {
    if (line.kind == ProfileLine::Kind::Entry && ProfileNamesEqual(line.name, key)) {
      return Spliced(text, line.begin, line.end,
                     std::string(line.name) + "=" + ProfileValueText(value));
    }
    if (line.kind == ProfileLine::Kind::Entry || line.kind == ProfileLine::Kind::Bare) {
      afterLastEntry = line.next;
    }
  }
  return InsertLines(text, afterLastEntry, entry + std::string(lineBreak));
}
