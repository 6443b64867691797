@echo off
rem Puts the Tolvex commands on this machine without asking anything, as a software
rem deployment runs it (as SYSTEM or as an administrator): copies the unpacked package,
rem the folder above this one with Tolvex.Dll put beside Install.exe, into
rem "%ProgramFiles%\Tolvex" and runs the copied "Install.exe /install", which writes the
rem commands with the captions of the copied Install.ini.
rem The folder is replaced whole or not at all: the package is copied into a new folder
rem beside it, and the two are switched only when the copy is complete, so that no file of
rem an earlier version stays behind and a failed copy leaves the installed folder as it was.
rem The package's Install.ini replaces the one that the folder had.
rem With /currentuser, for the user who runs it and without administrator rights: the folder
rem is "%LOCALAPPDATA%\Programs\Tolvex" and the copy runs "Install.exe /install /currentuser".
rem Exit codes:
rem   0  installed
rem   1  Tolvex.Dll is not beside the package's files; nothing was changed
rem   2  the files could not be copied; nothing was changed
rem   3  Install.exe /install failed; its exit code is shown
rem   4  the installed folder is in use (an open set-up dialog); nothing was changed
rem Every path stands inside quotes, and delayed expansion is off, so that a folder name
rem with spaces, "&", "^", "!" or "(x86)" in it is taken as it is.
setlocal EnableExtensions DisableDelayedExpansion
for %%I in ("%~dp0..") do set "source=%%~fI"
rem ProgramW6432 is the 64-bit "Program Files" also when a 32-bit tool starts this file.
set "programs=%ProgramFiles%"
if defined ProgramW6432 set "programs=%ProgramW6432%"
set "scope="
if /i "%~1"=="/currentuser" (
    set "programs=%LOCALAPPDATA%\Programs"
    set "scope= /currentuser"
)
set "target=%programs%\Tolvex"
set "copy=%programs%\Tolvex.new"
set "earlier=%programs%\Tolvex.old"

if not exist "%source%\Tolvex.Dll" (
    echo Tolvex.Dll is not in "%source%": put the companion program's files beside Install.exe.
    exit /b 1
)
if /i "%source%"=="%target%" goto :install

rem What an earlier run that was stopped may have left.
for %%F in ("%copy%" "%earlier%") do if exist "%%~F\" rd /s /q "%%~F"
set "copied=1"
if exist "%copy%\" set "copied="
if defined copied (
    xcopy "%source%" "%copy%\" /e /i /q /y /h /r /k >nul
    if errorlevel 1 set "copied="
)
if not defined copied (
    if exist "%copy%\" rd /s /q "%copy%"
    echo The files could not be copied into "%copy%"; "%target%" is as it was.
    exit /b 2
)
if not exist "%target%\" goto :switch
rem A folder that holds a file in use (above all the running Install.exe of a set-up dialog)
rem cannot be renamed: it stays as it is.
ren "%target%" "Tolvex.old" 2>nul
if errorlevel 1 (
    rd /s /q "%copy%"
    echo "%target%" is in use: close the set-up dialog first ^(Install.exe^) and any program with a file of that folder open, then run install.cmd again; "%target%" is as it was.
    exit /b 4
)
:switch
ren "%copy%" "Tolvex" 2>nul
if errorlevel 1 (
    if exist "%earlier%\" ren "%earlier%" "Tolvex"
    rd /s /q "%copy%"
    echo The new copy could not take the place of "%target%"; "%target%" is as it was.
    exit /b 2
)
if exist "%earlier%\" rd /s /q "%earlier%"
echo Copied into "%target%".

:install
"%target%\Install.exe" /install%scope%
set "code=%errorlevel%"
if not "%code%"=="0" (
    echo Install.exe /install%scope% failed with exit code %code%.
    exit /b 3
)
exit /b 0
