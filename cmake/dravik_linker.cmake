# Links with lld where it is installed: it links a test program in about a fifth of the time GNU ld
# takes, which is minutes of every whole build on two cores.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld DRAVIK_LINKS_WITH_LLD)
if(DRAVIK_LINKS_WITH_LLD)
  add_link_options(-fuse-ld=lld)
endif()
