#pragma once

#include <cstddef>
#include <string_view>

// Reading the lines of a profile (INI) file the way the profile calls read them.

// The blanks trimmed around names and values (space, tab, CR, LF, vertical tab, form feed).
bool IsProfileBlank(char c);
std::string_view TrimProfileBlanks(std::string_view text);

// Names of sections and keys compare without regard to (ASCII) case.
bool ProfileNamesEqual(std::string_view a, std::string_view b);

// One line of a profile file. Offsets are into the whole text.
struct ProfileLine {
  enum class Kind {
    Blank,    // nothing but blanks
    Comment,  // first character after the blanks is ';'
    Section,  // "[name]": the name runs to the first ']', trimmed; the rest of the line is ignored
    Entry,    // "key=value": split at the first '=', both sides trimmed
    Bare,     // any other line: its trimmed text, which is no key
  };
  Kind kind = Kind::Blank;
  std::string_view name;   // the section name, the entry's key or a bare line's text
  std::string_view value;  // an entry's value
  std::size_t begin = 0;   // first character of the line
  std::size_t end = 0;     // just past its last character, before the line break (LF or CRLF)
  std::size_t next = 0;    // first character of the following line (past the line break)
};

// Walks the lines of a profile file's text. Lines end at LF; a CR before it is one of the
// trimmed blanks, so CRLF and LF files read alike. A UTF-8 byte-order mark at the start of the
// text is skipped. Each line is looked at once, so a walk is linear in the size of the text.
class ProfileLineReader {
 public:
  explicit ProfileLineReader(std::string_view text);

  // The next line; false at the end of the text.
  bool Next(ProfileLine& line);
  // Moves past the header of the first section named section, which it puts into header; false,
  // with the whole text read, when there is no such section.
  bool SkipToSection(std::string_view section, ProfileLine& header);

 private:
  std::string_view m_text;
  std::size_t m_at = 0;
};
