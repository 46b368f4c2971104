#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// What the settings tests do differently on POSIX systems and on Windows
// (settings_test_system_posix.cpp, settings_test_system_win32.cpp). A step that returns a text
// returns why it cannot be done on this system, or an empty text when it was done.

// The file name of a program of this build: the name itself, or the name with ".exe".
std::filesystem::path ProgramFileName(const char* name);

std::string MakeSymbolicLink(const std::filesystem::path& target,
                             const std::filesystem::path& link);
std::string MakeFifo(const std::filesystem::path& file);
// A symbolic link to a device that gives bytes without end when read.
std::string LinkToEndlessDevice(const std::filesystem::path& link);
// The file in folder that is really a device waiting for typing when opened (CON on Windows).
std::string WaitingDeviceIn(const std::filesystem::path& folder, std::filesystem::path& device);

// Takes the right to read the file from this process.
std::string DenyReading(const std::filesystem::path& file);
// Keeps the file open without sharing it while the result lives, so that no one else may open
// it.
std::string HoldUnshared(const std::filesystem::path& file, std::shared_ptr<void>& hold);

// Takes the right to change the file, or to make files in the folder, from this process.
std::string DenyWriting(const std::filesystem::path& path);
// Gives back every right taken.
void AllowAll(const std::filesystem::path& path);
// Runs this process, as far as it is root, as an unprivileged user from now on.
std::string GiveUpRootRights();

// Permissions that a new file does not get (0640 on POSIX systems, hidden on Windows).
void GiveUnusualPermissions(const std::filesystem::path& file);
bool HasUnusualPermissions(const std::filesystem::path& file);
// Whether only its owner may use the folder; nothing where folders take the rights they
// inherit (Windows).
std::optional<bool> IsOwnersOnly(const std::filesystem::path& folder);

// Whether this system is Windows, for expectations that differ by system.
bool OnWindows();
// A folder of the system's own programs that an administrator may write to.
std::filesystem::path SystemProgramFolder();
// The environment variable that names the user's settings folder's parent, and the folder
// below it where the settings are kept.
const char* UsersFolderVariable();
const char* UsersSubfolder();
// Whether, once GiveUpRootRights ran, DenyWriting keeps this process from writing in a folder;
// scratch is a folder it may use to find out.
std::string ProbeDenyWriting(const std::filesystem::path& scratch);
