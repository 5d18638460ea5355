# On Windows the platform layer is the system itself: platform/win32.h gives
# the real headers, and the targets that the viewer's modules name for it
# stand for the system's own libraries.
add_library(platform_kernel INTERFACE)
target_link_libraries(platform_kernel INTERFACE kernel32)
# The profile calls are kernel32's; the user's application-data folder, where
# the INI file lives, is shell32's.
add_library(platform_profile INTERFACE)
target_link_libraries(platform_profile INTERFACE kernel32 shell32)
add_library(platform_gdi INTERFACE)
target_link_libraries(platform_gdi INTERFACE gdi32)
add_library(platform_user INTERFACE)
target_link_libraries(platform_user INTERFACE user32)
