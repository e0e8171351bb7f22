// How a File is opened. Any other value makes every open fail.
#pragma once

enum FileMode {
    Read = 0,
    Write = 1,
    Append = 2,
};
