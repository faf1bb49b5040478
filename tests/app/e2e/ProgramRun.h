#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Runs a program to its end with its standard output and error caught in files of `workDir`, and its
// standard input read from `input` when one is given, and `env` ("NAME=value") added to this process's
// environment.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::filesystem::path& input = {},
                         const std::vector<std::string>& env = {});

// Runs a program as RunProgram does, and sends it `signal` once its standard output holds a whole line.
ProgramResult RunProgramAndSignal(const std::string& program, const std::vector<std::string>& args,
                                  const std::filesystem::path& workDir, int signal,
                                  const std::vector<std::string>& env = {});

}  // namespace e2e
