// What the template, site and file-list commands ask of the template engine. The engine lives in a
// later folder and fills this at start-up; a member left empty is a service not built yet.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// The answer of a template routine that failed or found no marker.
inline constexpr std::string_view template_routine_failed = "888ERROR888";
// How a page made from a template begins; the template's path follows it.
inline constexpr std::string_view instance_frame_begin = "<!--#instance#begin#";

struct template_rebuild {
    std::string text;  // the rebuilt page, or template_routine_failed
    // The page's editable regions whose text the rebuilt page has no place for.
    std::vector<std::string> dropped_regions;
};

struct file_list_expansion {
    std::string text;     // the page with its automatic file lists expanded
    std::string message;  // "" when every list was expanded
};

struct template_services {
    // The template path the page's instance frame names, or template_routine_failed.
    std::function<std::string(std::string_view page_text)> get_instance_template_name;
    std::function<template_rebuild(std::string_view template_text, std::string_view page_text,
                                   std::string_view template_path)>
        update_instance_from_template;
    // Rebuilds every page under `folder` made from a template, adding a line per page to `log` and
    // handing each line to `logged` as it is added (on the thread that runs the walk); stops before
    // the next page once `stop` is set, answering false.
    std::function<bool(const std::string& folder, std::vector<std::string>& log, const std::atomic<bool>* stop,
                       const std::function<void(const std::string& line)>& logged)>
        update_site_folder_from_templates;
    std::function<file_list_expansion(std::string_view page_text)> execute_auto_filelists;
};

}  // namespace dravik
