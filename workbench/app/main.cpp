/*
 * The command-line entry: it parses the options, loads the plug-in into a host, plays the job if
 * one is given, and with a window keeps running until that is closed. Errors from any stage
 * surface as exceptions in wmain, which prints them as one line and returns 1.
 */
#include <fcntl.h>
#include <io.h>

#include <fstream>
#include <iostream>

#include "app/job.h"
#include "app/window/workspace.h"
#include "automation/unicode.h"
#include "formats/files.h"
#include "geometry/error.h"

namespace workbench {
namespace {

struct Options {
    bool window = false;
    std::string job, plugin = Host::ProgramFolder() + "\\Brisel.dll", systemFolder, profile;
};

// PlayJob changes the current folder, so option paths are made absolute while relative ones still
// mean the starting folder.
std::string Absolute(const std::string& path) { return FromPath(std::filesystem::absolute(ToPath(path))); }

Options ParseOptions(std::span<wchar_t*> arguments) {
    constexpr std::pair<std::string_view, std::string Options::*> kPaths[] = {
        {"--plugin", &Options::plugin},
        {"--system-folder", &Options::systemFolder},
        {"--profile", &Options::profile}};
    // Started without arguments, the program opens the window.
    Options options{.window = arguments.empty()};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = Utf8(arguments[i]);
        // An option that lacks its value, an unknown one and a second job file all end in the
        // usage error.
        const auto* path = std::ranges::find(kPaths, argument, [](const auto& entry) { return entry.first; });
        if (argument == "--window")
            options.window = true;
        else if (path != std::end(kPaths) && i + 1 < arguments.size())
            options.*path->second = Absolute(Utf8(arguments[++i]));
        else if (options.job.empty() && !argument.starts_with("--"))
            options.job = argument;
        else
            throw Error(
                "usage: workbench [--window] [--plugin DLL] [--system-folder FOLDER] [--profile FILE] "
                "[FILE.job]");
    }
    return options;
}

void Run(const Options& options) {
    Host host;
    host.desk.systemFolder = options.systemFolder;
    host.LoadPlugin(options.plugin);
    if (!host.server.failures.empty()) throw Error("the plug-in did not start: " + host.server.failures[0]);

    // Declared after the host, so it is destroyed before the host it refers to.
    std::optional<Workspace> workspace;
    if (options.window) workspace.emplace(host);
    std::ofstream profile;
    if (!options.profile.empty()) profile.open(ToPath(options.profile));
    // If the job fails, its exception skips the window loop below, even with --window.
    if (!options.job.empty()) PlayJob(host, options.job, std::cout, profile.is_open() ? &profile : nullptr);
    if (!options.window) return;

    std::cerr << "The job has ended; close the window to leave.\n";
    host.desk.attended = true;
    workspace->Update();
    host.hands.ReleaseModalDialogs();
    workspace->Run();
}

}  // namespace
}  // namespace workbench

int wmain(int count, wchar_t** arguments) try {
    // Binary mode keeps '\n' from being written as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    workbench::Run(workbench::ParseOptions({arguments + 1, arguments + count}));
    return 0;
} catch (const std::exception& error) {
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');
    std::cerr << line << '\n';
    return 1;
}
