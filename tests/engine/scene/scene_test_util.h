// Helpers shared by the scene tests: a node that records its lifecycle, and a log capture.
#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace scene_test {

// Appends "<event> <name>" lines to a shared journal.
class Recorder : public engine::Node {
public:
    Recorder() = default;
    Recorder(std::string name, std::vector<std::string>* journal) : Node(std::move(name)), journal_(journal) {}

    void enter_tree() override { note("enter"); }
    void ready() override { note("ready"); }
    void exit_tree() override { note("exit"); }
    void process(double) override { note("process"); }
    void physics_process(double) override { note("physics"); }

private:
    void note(const char* what) {
        if (journal_) journal_->push_back(std::string(what) + " " + get_name());
    }
    std::vector<std::string>* journal_ = nullptr;
};

inline std::unique_ptr<Recorder> recorder(std::string name, std::vector<std::string>& journal) {
    return std::make_unique<Recorder>(std::move(name), &journal);
}

// Routes log lines into a string for the lifetime of the capture.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(out_);
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        logger->set_pattern("%l %v");
        logger->set_level(spdlog::level::info);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return out_.str(); }
    int line_count() const {
        const std::string t = text();
        return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    }

private:
    std::ostringstream out_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace scene_test
