# Windows with Debian's mingw-w64 (posix thread model, so std::mutex and std::thread exist). The
# program ships for 32-bit (i686); -DZW_WINDOWS_PROZESSOR=x86_64 builds the same for 64-bit, for
# checking under Wine on machines that cannot run 32-bit programs.
if(NOT ZW_WINDOWS_PROZESSOR)
    set(ZW_WINDOWS_PROZESSOR i686)
endif()
# try_compile reads this file again in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZW_WINDOWS_PROZESSOR)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZW_WINDOWS_PROZESSOR})
set(_zw_triplet ${ZW_WINDOWS_PROZESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${_zw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_zw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_zw_triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${_zw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
