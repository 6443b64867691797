# The host tools that the package's build runs, built from this source with the compiler
# of the machine the build runs on, in a build folder of their own that configures only
# the modules and the tools: TOLVEX_MSI_CAPTIONS, which reads the package's captions.
include(ExternalProject)
set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(TOLVEX_MSI_CAPTIONS ${host_tools_dir}/app/msi_captions/msi_captions)
if(CMAKE_GENERATOR MATCHES "Makefiles")
    # The make of this build, which shares its jobs with it.
    set(build_tool $(MAKE) msi_captions)
else()
    set(build_tool ${CMAKE_COMMAND} --build ${host_tools_dir} --target msi_captions)
endif()
ExternalProject_Add(host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${host_tools_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTOLVEX_HOST_TOOLS=ON
    BUILD_COMMAND ${build_tool}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${TOLVEX_MSI_CAPTIONS}
    INSTALL_COMMAND "")
