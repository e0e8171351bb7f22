# Tests of the Windows builds (filled in below).
