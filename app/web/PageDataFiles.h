#pragma once

namespace voxelsort {

// Fetches the data files the site keeps outside its first download when the game asks for them
// (Application::RequestDataFile): the page asks its server, tries again a few times, and writes what
// arrives into the data folder before the game hears of it.
class PageDataFiles {
public:
    static void Install();
};

}  // namespace voxelsort
