<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DEVICEWIDGET</name>
    <message>
        <location filename="../device_widget.ui" line="6"/>
        <source>Modify device name</source>
        <translation>Modify device name</translation>
    </message>
    <message>
        <location filename="../device_widget.ui" line="7"/>
        <location filename="../device_widget.cpp" line="71"/>
        <location filename="../device_widget.cpp" line="85"/>
        <location filename="../device_widget.cpp" line="87"/>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <location filename="../device_widget.ui" line="9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../device_widget.ui" line="10"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../device_widget.cpp" line="44"/>
        <source>un-named</source>
        <translation>un-named</translation>
    </message>
    <message>
        <location filename="../device_widget.cpp" line="71"/>
        <source>The device name entered is invalid.</source>
        <translation>The device name entered is invalid.</translation>
    </message>
    <message>
        <location filename="../device_widget.cpp" line="85"/>
        <source>Device name is changed successfully</source>
        <translation>Device name is changed successfully</translation>
    </message>
    <message>
        <location filename="../device_widget.cpp" line="87"/>
        <source>Device name setting failed</source>
        <translation>Device name setting failed</translation>
    </message>
    <message>
        <source>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</source>
        <translation>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the device.</source>
        <translation>&quot;%1&quot; cannot be stored in the device.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <location filename="../main_widget.ui" line="6"/>
        <location filename="../main_widget.cpp" line="709"/>
        <source>ORBANEX Lineview %1</source>
        <translation>ORBANEX Lineview %1</translation>
    </message>
    <message>
        <location filename="../main_widget.ui" line="26"/>
        <location filename="../main_widget.cpp" line="710"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../main_widget.ui" line="27"/>
        <location filename="../main_widget.cpp" line="115"/>
        <location filename="../main_widget.cpp" line="564"/>
        <location filename="../main_widget.cpp" line="586"/>
        <location filename="../main_widget.cpp" line="712"/>
        <location filename="../main_widget.cpp" line="740"/>
        <location filename="../main_widget.cpp" line="748"/>
        <location filename="../main_widget.cpp" line="752"/>
        <location filename="../main_widget.cpp" line="754"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../main_widget.ui" line="30"/>
        <location filename="../main_widget.cpp" line="713"/>
        <source>Check for Upgrade</source>
        <translation>Check for Upgrade</translation>
    </message>
    <message>
        <location filename="../main_widget.ui" line="31"/>
        <location filename="../main_widget.cpp" line="711"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="41"/>
        <location filename="../device_actions.cpp" line="53"/>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="43"/>
        <location filename="../device_actions.cpp" line="55"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS(Quality of Service)</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="51"/>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="52"/>
        <source>Turn LED off</source>
        <translation>Turn LED off</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="52"/>
        <source>Turn LED on</source>
        <translation>Turn LED on</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="60"/>
        <source>Wireless Configuration</source>
        <translation>Wireless Configuration</translation>
    </message>
    <message>
        <location filename="../device_actions.cpp" line="61"/>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="20"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="21"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="22"/>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="23"/>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="24"/>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="25"/>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="26"/>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="27"/>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="28"/>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="29"/>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="30"/>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <location filename="../language.cpp" line="31"/>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="104"/>
        <source>Plexard could not be started from %1.</source>
        <translation>Plexard could not be started from %1.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="116"/>
        <source>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</source>
        <translation>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="121"/>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="122"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="165"/>
        <source>Scanning the powerline devices, please wait...</source>
        <translation>Scanning the powerline devices, please wait...</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="221"/>
        <source>The last scan failed: %1.</source>
        <translation>The last scan failed: %1.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="531"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="539"/>
        <source>Connectivity will be temporarily lost if you continue with this setting

 Click OK to proceed</source>
        <translation>Connectivity will be temporarily lost if you continue with this setting

 Click OK to proceed</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="548"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</source>
        <translation>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="565"/>
        <source>LED Setting has failed.</source>
        <translation>LED Setting has failed.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="566"/>
        <source>LED has been turned on.</source>
        <translation>LED has been turned on.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="566"/>
        <source>LED has been turned off.</source>
        <translation>LED has been turned off.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="574"/>
        <source>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</source>
        <translation>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="587"/>
        <source>Device is reset to the factory default</source>
        <translation>Device is reset to the factory default</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="587"/>
        <source>Factory reset has failed</source>
        <translation>Factory reset has failed</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="630"/>
        <source>The device list was written to %1</source>
        <translation>The device list was written to %1</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="738"/>
        <source>ERROR: Could not connect to the ORBANEX server.</source>
        <translation>ERROR: Could not connect to the ORBANEX server.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="748"/>
        <source>A new version of the ORBANEX software is available.</source>
        <translation>A new version of the ORBANEX software is available.</translation>
    </message>
    <message>
        <location filename="../main_widget.cpp" line="752"/>
        <source>Your software is up-to-date.</source>
        <translation>Your software is up-to-date.</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="215"/>
        <source>%1Model: %2%3</source>
        <translation>%1Model: %2%3</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="216"/>
        <source>%1MAC Address: %2%3</source>
        <translation>%1MAC Address: %2%3</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="217"/>
        <source>%1LED Status: %2%3</source>
        <translation>%1LED Status: %2%3</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="219"/>
        <source>%1Firmware Version: %2 &lt;br&gt;</source>
        <translation>%1Firmware Version: %2 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="221"/>
        <source>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</source>
        <translation>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="223"/>
        <source>%1(  %2  )</source>
        <translation>%1(  %2  )</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="229"/>
        <source>%1IP Address: %2%3</source>
        <translation>%1IP Address: %2%3</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="230"/>
        <source>%1SSID: %2%3</source>
        <translation>%1SSID: %2%3</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="231"/>
        <source>%1Wireless Security Type: %2</source>
        <translation>%1Wireless Security Type: %2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="234"/>
        <source>%1IP Address: %2</source>
        <translation>%1IP Address: %2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="236"/>
        <source>%1USB: %2</source>
        <translation>%1USB: %2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="246"/>
        <source>%1 un-named %2</source>
        <translation>%1 un-named %2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="247"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="267"/>
        <source>%1Click the device to config the device %2</source>
        <translation>%1Click the device to config the device %2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="277"/>
        <source>%1Your network is using the default key%2</source>
        <translation>%1Your network is using the default key%2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="278"/>
        <source>%1Your network is secured with the private key%2</source>
        <translation>%1Your network is secured with the private key%2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="281"/>
        <source>%1Move the cursor on a device icon to see detailed device information%2</source>
        <translation>%1Move the cursor on a device icon to see detailed device information%2</translation>
    </message>
    <message>
        <location filename="../map_logic.cpp" line="282"/>
        <source>%1no device in the network%2</source>
        <translation>%1no device in the network%2</translation>
    </message>
    <message>
        <location filename="../device_list.cpp" line="66"/>
        <source>ORBANEX %1 %2</source>
        <translation>ORBANEX %1 %2</translation>
    </message>
    <message>
        <location filename="../device_list.cpp" line="85"/>
        <source>The device list can be written when the scan has finished.</source>
        <translation>The device list can be written when the scan has finished.</translation>
    </message>
    <message>
        <location filename="../device_list.cpp" line="92"/>
        <source>The device list could not be written to %1: %2</source>
        <translation>The device list could not be written to %1: %2</translation>
    </message>
</context>
<context>
    <name>PWDWidget</name>
    <message>
        <location filename="../pwd_widget.ui" line="6"/>
        <location filename="../pwd_widget.cpp" line="109"/>
        <source>Device Password</source>
        <translation>Device Password</translation>
    </message>
    <message>
        <location filename="../pwd_widget.ui" line="9"/>
        <source>Please enter a Password.</source>
        <translation>Please enter a Password.</translation>
    </message>
    <message>
        <location filename="../pwd_widget.ui" line="11"/>
        <source>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</source>
        <translation>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</translation>
    </message>
    <message>
        <location filename="../pwd_widget.ui" line="12"/>
        <source>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</source>
        <translation>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</translation>
    </message>
    <message>
        <location filename="../pwd_widget.ui" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../pwd_widget.ui" line="16"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="95"/>
        <source>&lt; Double click here to enter the Password &gt;</source>
        <translation>&lt; Double click here to enter the Password &gt;</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="109"/>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="109"/>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="125"/>
        <source>un-named</source>
        <translation>un-named</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="179"/>
        <location filename="../pwd_widget.cpp" line="253"/>
        <location filename="../pwd_widget.cpp" line="256"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="180"/>
        <source>The Device Password is incorrect. Please retype the Device Password.</source>
        <translation>The Device Password is incorrect. Please retype the Device Password.</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="253"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Encryption Key was changed successfully.</translation>
    </message>
    <message>
        <location filename="../pwd_widget.cpp" line="257"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Changing Encryption Key failed in one or more device(s) due to invalid password.</translation>
    </message>
</context>
<context>
    <name>QoSWidget</name>
    <message>
        <location filename="../qos_widget.ui" line="7"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS(Quality of Service)</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="8"/>
        <source>QoS (Quality of Service)</source>
        <translation>QoS (Quality of Service)</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="10"/>
        <source>Setting 1: by the destination MAC address</source>
        <translation>Setting 1: by the destination MAC address</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="11"/>
        <source>Setting 2: by the TCP/UDP Port number</source>
        <translation>Setting 2: by the TCP/UDP Port number</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="14"/>
        <source>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</source>
        <translation>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="15"/>
        <source>VLAN Tag</source>
        <translation>VLAN Tag</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="16"/>
        <source>TOS Field</source>
        <translation>TOS Field</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="18"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../qos_widget.ui" line="19"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../qos_logic.cpp" line="31"/>
        <location filename="../qos_logic.cpp" line="49"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location filename="../qos_logic.cpp" line="32"/>
        <location filename="../qos_logic.cpp" line="44"/>
        <location filename="../qos_logic.cpp" line="49"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../qos_logic.cpp" line="33"/>
        <location filename="../qos_logic.cpp" line="42"/>
        <location filename="../qos_logic.cpp" line="49"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../qos_logic.cpp" line="34"/>
        <location filename="../qos_logic.cpp" line="40"/>
        <location filename="../qos_logic.cpp" line="49"/>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="32"/>
        <source>%1 1  %2</source>
        <translation>%1 1  %2</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="32"/>
        <location filename="../qos_widget.cpp" line="33"/>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="32"/>
        <source>QoS Setup</source>
        <translation>QoS Setup</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="33"/>
        <source>%1 2  %2</source>
        <translation>%1 2  %2</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="33"/>
        <source>Apply Changes</source>
        <translation>Apply Changes</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="37"/>
        <source>Destination Mac Address</source>
        <translation>Destination Mac Address</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="38"/>
        <source>Destination Port Number</source>
        <translation>Destination Port Number</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="72"/>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="88"/>
        <source>&lt;Enter MAC Address&gt;</source>
        <translation>&lt;Enter MAC Address&gt;</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="88"/>
        <source>&lt;Enter Port Number&gt;</source>
        <translation>&lt;Enter Port Number&gt;</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="102"/>
        <location filename="../qos_widget.cpp" line="149"/>
        <source>&lt;Select Priority&gt;</source>
        <translation>&lt;Select Priority&gt;</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="214"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="215"/>
        <source>QoS setting successful</source>
        <translation>QoS setting successful</translation>
    </message>
    <message>
        <location filename="../qos_widget.cpp" line="215"/>
        <source>QoS setting failed</source>
        <translation>QoS setting failed</translation>
    </message>
</context>
<context>
    <name>SCANWIDGET</name>
    <message>
        <location filename="../scan_widget.ui" line="6"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../scan_widget.ui" line="7"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../scan_widget.cpp" line="18"/>
        <location filename="../scan_widget.cpp" line="48"/>
        <source>%1 Sec</source>
        <translation>%1 Sec</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <location filename="../security_widget.ui" line="6"/>
        <location filename="../security_widget.ui" line="9"/>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="11"/>
        <source>Step 1 Select Devices</source>
        <translation>Step 1 Select Devices</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="12"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="16"/>
        <source>Step 2 Select an Encryption Key</source>
        <translation>Step 2 Select an Encryption Key</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="17"/>
        <source>Creat a new Encryption Key</source>
        <translation>Creat a new Encryption Key</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="19"/>
        <source>Use default Encryption Key</source>
        <translation>Use default Encryption Key</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="22"/>
        <source>Step 3 Apply Changes</source>
        <translation>Step 3 Apply Changes</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="23"/>
        <source>Add Security to selected Devices</source>
        <translation>Add Security to selected Devices</translation>
    </message>
    <message>
        <location filename="../security_widget.ui" line="25"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="117"/>
        <source>%1Password is not require for local device (%2, %3 )%4</source>
        <translation>%1Password is not require for local device (%2, %3 )%4</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="210"/>
        <source>Invalid Entry</source>
        <translation>Invalid Entry</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="211"/>
        <source>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</source>
        <translation>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="229"/>
        <location filename="../security_widget.cpp" line="284"/>
        <location filename="../security_widget.cpp" line="315"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="229"/>
        <source>There are no devices selected.</source>
        <translation>There are no devices selected.</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="235"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</source>
        <translation>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="237"/>
        <source>The following device(s):
</source>
        <translation>The following device(s):
</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="247"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="285"/>
        <location filename="../security_widget.cpp" line="316"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Encryption Key was changed successfully.</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="286"/>
        <location filename="../security_widget.cpp" line="317"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Changing Encryption Key failed in one or more device(s) due to invalid password.</translation>
    </message>
</context>
<context>
    <name>WIRELESSQUERYWIDGET</name>
    <message>
        <location filename="../wireless_query_widget.ui" line="6"/>
        <source>Wireless Setting</source>
        <translation>Wireless Setting</translation>
    </message>
    <message>
        <location filename="../wireless_query_widget.ui" line="9"/>
        <source>Don&apos;t show this message again!</source>
        <translation>Don&apos;t show this message again!</translation>
    </message>
    <message>
        <location filename="../wireless_query_widget.ui" line="10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../wireless_query_widget.ui" line="11"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../device_widget.cpp" line="106"/>
        <source>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</source>
        <translation>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</translation>
    </message>
</context>
<context>
    <name>securityWidget</name>
    <message>
        <location filename="../security_widget.cpp" line="67"/>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="68"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="69"/>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="70"/>
        <source>Device Password</source>
        <translation>Device Password</translation>
    </message>
    <message>
        <location filename="../security_widget.cpp" line="126"/>
        <location filename="../security_widget.cpp" line="243"/>
        <source>un-named</source>
        <translation>un-named</translation>
    </message>
</context>
<context>
    <name>wirelessWidget</name>
    <message>
        <location filename="../wireless_widget.ui" line="6"/>
        <source>Wireless Configuration</source>
        <translation>Wireless Configuration</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="15"/>
        <location filename="../wireless_widget.cpp" line="43"/>
        <source>Search my ORBANEX Router</source>
        <translation>Search my ORBANEX Router</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="23"/>
        <source>Copy the Router Setting</source>
        <translation>Copy the Router Setting</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="32"/>
        <location filename="../wireless_widget.cpp" line="220"/>
        <source>Wireless Setting</source>
        <translation>Wireless Setting</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="33"/>
        <source>Wireless Network Name(SSID) :</source>
        <translation>Wireless Network Name(SSID) :</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="35"/>
        <source>Wireless Security Type :</source>
        <translation>Wireless Security Type :</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]+WPA2-PSK[AES]</source>
        <translation>WPA-PSK[TKIP]+WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="36"/>
        <source>WPA2-PSK[AES]</source>
        <translation>WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]</source>
        <translation>WPA-PSK[TKIP]</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="36"/>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="36"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="37"/>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="40"/>
        <source>Security Encryption (WEP)</source>
        <translation>Security Encryption (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="41"/>
        <source>Authentication Type</source>
        <translation>Authentication Type</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="42"/>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="42"/>
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="43"/>
        <source>Encryption Strength</source>
        <translation>Encryption Strength</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="44"/>
        <source>64 bits</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="44"/>
        <source>128 bits</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="45"/>
        <source>Security Encryption (WEP) Key</source>
        <translation>Security Encryption (WEP) Key</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="46"/>
        <source>Passphase</source>
        <translation>Passphase</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="48"/>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="49"/>
        <source>Key1</source>
        <translation>Key1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="51"/>
        <source>Key2</source>
        <translation>Key2</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="53"/>
        <source>Key3</source>
        <translation>Key3</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="55"/>
        <source>Key4</source>
        <translation>Key4</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="58"/>
        <source>Advanced Wireless Setting</source>
        <translation>Advanced Wireless Setting</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="59"/>
        <source>For the advanced wireless configuration, click here</source>
        <translation>For the advanced wireless configuration, click here</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="64"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../wireless_widget.ui" line="65"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../wireless_logic.cpp" line="105"/>
        <source>SSID cannot be blank.</source>
        <translation>SSID cannot be blank.</translation>
    </message>
    <message>
        <location filename="../wireless_logic.cpp" line="107"/>
        <source>(8-63 characters or 64 hex digits)</source>
        <translation>(8-63 characters or 64 hex digits)</translation>
    </message>
    <message>
        <location filename="../wireless_logic.cpp" line="111"/>
        <source>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless_logic.cpp" line="113"/>
        <source>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="46"/>
        <source>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </source>
        <translation>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="49"/>
        <source> for quick setup.</source>
        <translation> for quick setup.</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="57"/>
        <source>to login to the web page of the %1</source>
        <translation>to login to the web page of the %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="163"/>
        <source>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</source>
        <translation>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="167"/>
        <source>Wireless Network Name(SSID) : %1</source>
        <translation>Wireless Network Name(SSID) : %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="168"/>
        <source>Wireless Security Type : %1</source>
        <translation>Wireless Security Type : %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="169"/>
        <source>Passphrase : %1</source>
        <translation>Passphrase : %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="170"/>
        <source>Authentication Type : %1</source>
        <translation>Authentication Type : %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="171"/>
        <source>Encryption Strenghth : %1</source>
        <translation>Encryption Strenghth : %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="172"/>
        <source>Key : %1</source>
        <translation>Key : %1</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="191"/>
        <source>Invalid Entry</source>
        <translation>Invalid Entry</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="220"/>
        <source>No ORBANEX router found</source>
        <translation>No ORBANEX router found</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="243"/>
        <source>Please enter a passphrase (up to 32 characters) to generate the keys</source>
        <translation>Please enter a passphrase (up to 32 characters) to generate the keys</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="307"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="307"/>
        <source>Wireless setting successful
</source>
        <translation>Wireless setting successful
</translation>
    </message>
    <message>
        <location filename="../wireless_widget.cpp" line="307"/>
        <source>Wireless setting fail</source>
        <translation>Wireless setting fail</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</source>
        <translation>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</translation>
    </message>
    <message>
        <source>It cannot be created: %1.</source>
        <translation>It cannot be created: %1.</translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation>It is not a folder.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which could lead anywhere.</source>
        <translation>It is a symbolic link, which could lead anywhere.</translation>
    </message>
    <message>
        <source>It belongs to another user.</source>
        <translation>It belongs to another user.</translation>
    </message>
    <message>
        <source>It cannot be opened: %1.</source>
        <translation>It cannot be opened: %1.</translation>
    </message>
    <message>
        <source>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</source>
        <translation>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <source>What can I do?</source>
        <translation>What can I do?</translation>
    </message>
    <message>
        <source>Write a support report...</source>
        <translation>Write a support report...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Host interfaces</source>
        <translation>Host interfaces</translation>
    </message>
    <message>
        <source>Local adapter</source>
        <translation>Local adapter</translation>
    </message>
    <message>
        <source>Remote adapters</source>
        <translation>Remote adapters</translation>
    </message>
    <message>
        <source>Known adapters</source>
        <translation>Known adapters</translation>
    </message>
    <message>
        <source>Network key</source>
        <translation>Network key</translation>
    </message>
    <message>
        <source>Link rates</source>
        <translation>Link rates</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Next step: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Open the security wizard</source>
        <translation>Open the security wizard</translation>
    </message>
    <message>
        <source>The support report was written to %1.</source>
        <translation>The support report was written to %1.</translation>
    </message>
    <message>
        <source>The support report could not be written: %1</source>
        <translation>The support report could not be written: %1</translation>
    </message>
    <message>
        <source>No powerline adapter was found.</source>
        <translation>No powerline adapter was found.</translation>
    </message>
    <message>
        <source>%1 adapters found, fewer than the %2 of the last refresh.</source>
        <translation>%1 adapters found, fewer than the %2 of the last refresh.</translation>
    </message>
</context>
<context>
    <name>LiveMap</name>
    <message>
        <source>A new device has joined the network. Press Refresh to show it.</source>
        <translation>A new device has joined the network. Press Refresh to show it.</translation>
    </message>
    <message>
        <source>This device no longer answers. Its last rates are shown.</source>
        <translation>This device no longer answers. Its last rates are shown.</translation>
    </message>
</context>
<context>
    <name>DesktopAlerts</name>
    <message>
        <source>Powerline link dropped</source>
        <translation>Powerline link dropped</translation>
    </message>
    <message>
        <source>%1: TX %2 Mbps, RX %3 Mbps now.</source>
        <translation>%1: TX %2 Mbps, RX %3 Mbps now.</translation>
    </message>
    <message>
        <source>Powerline device gone</source>
        <translation>Powerline device gone</translation>
    </message>
    <message>
        <source>%1 no longer answers.</source>
        <translation>%1 no longer answers.</translation>
    </message>
    <message>
        <source>New powerline device</source>
        <translation>New powerline device</translation>
    </message>
    <message>
        <source>%1 joined the network. Press Refresh in Lineview to show it.</source>
        <translation>%1 joined the network. Press Refresh in Lineview to show it.</translation>
    </message>
</context>
<context>
    <name>LinkTray</name>
    <message>
        <source>Lineview: reading the network</source>
        <translation>Lineview: reading the network</translation>
    </message>
    <message>
        <source>Lineview: worst link %1, no longer answers</source>
        <translation>Lineview: worst link %1, no longer answers</translation>
    </message>
    <message>
        <source>Lineview: no powerline link</source>
        <translation>Lineview: no powerline link</translation>
    </message>
    <message>
        <source>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</source>
        <translation>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</translation>
    </message>
</context>
<context>
    <name>LinkHistoryWindow</name>
    <message>
        <source>Link history - %1</source>
        <translation>Link history - %1</translation>
    </message>
    <message>
        <source>Link history</source>
        <translation>Link history</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Last hour</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Turn monitoring on</source>
        <translation>Turn monitoring on</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>All devices</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Export the shown span</source>
        <translation>Export the shown span</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>No history of this link yet. Plexard keeps one while monitoring is on.</source>
        <translation>No history of this link yet. Plexard keeps one while monitoring is on.</translation>
    </message>
    <message>
        <source>Rate (Mbps)</source>
        <translation>Rate (Mbps)</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>TX min-max</source>
        <translation>TX min-max</translation>
    </message>
    <message>
        <source>RX min-max</source>
        <translation>RX min-max</translation>
    </message>
    <message>
        <source>Drops and absences</source>
        <translation>Drops and absences</translation>
    </message>
    <message>
        <source>%1: TX %2 Mbps, RX %3 Mbps</source>
        <translation>%1: TX %2 Mbps, RX %3 Mbps</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Monitoring is on. The first samples appear within a minute.</source>
        <translation>Monitoring is on. The first samples appear within a minute.</translation>
    </message>
    <message>
        <source>Monitoring could not be turned on: %1</source>
        <translation>Monitoring could not be turned on: %1</translation>
    </message>
    <message>
        <source>Link dropped</source>
        <translation>Link dropped</translation>
    </message>
    <message>
        <source>Link recovered</source>
        <translation>Link recovered</translation>
    </message>
    <message>
        <source>Device gone</source>
        <translation>Device gone</translation>
    </message>
    <message>
        <source>Device back</source>
        <translation>Device back</translation>
    </message>
    <message>
        <source>New device</source>
        <translation>New device</translation>
    </message>
    <message>
        <source>Default network key</source>
        <translation>Default network key</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <source>Did not take the key (device password?)</source>
        <translation>Did not take the key (device password?)</translation>
    </message>
    <message>
        <source>Not moved (no answer)</source>
        <translation>Not moved (no answer)</translation>
    </message>
    <message>
        <source>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</source>
        <translation>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</translation>
    </message>
    <message>
        <source>Retype</source>
        <translation>Retype</translation>
    </message>
    <message>
        <source>Leave them behind</source>
        <translation>Leave them behind</translation>
    </message>
    <message>
        <source>Bring back</source>
        <translation>Bring back</translation>
    </message>
    <message>
        <source>These adapters could not be brought back to the current key:
%1</source>
        <translation>These adapters could not be brought back to the current key:
%1</translation>
    </message>
</context>
<context>
    <name>DiagnosisChecks</name>
    <message>
        <source>Plexard cannot be reached: %1</source>
        <translation>Plexard cannot be reached: %1</translation>
    </message>
    <message>
        <source>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</source>
        <translation>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</translation>
    </message>
    <message>
        <source>run Plexard as root or give it CAP_NET_RAW</source>
        <translation>run Plexard as root or give it CAP_NET_RAW</translation>
    </message>
    <message>
        <source>Plexard answers and can open raw sockets.</source>
        <translation>Plexard answers and can open raw sockets.</translation>
    </message>
    <message>
        <source>searched: %1; wired with a carrier: %2.</source>
        <translation>searched: %1; wired with a carrier: %2.</translation>
    </message>
    <message>
        <source>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</source>
        <translation>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</translation>
    </message>
    <message>
        <source>connect this computer to a powerline adapter with an Ethernet cable</source>
        <translation>connect this computer to a powerline adapter with an Ethernet cable</translation>
    </message>
    <message>
        <source>this host has no Ethernet interface.</source>
        <translation>this host has no Ethernet interface.</translation>
    </message>
    <message>
        <source>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</source>
        <translation>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</translation>
    </message>
    <message>
        <source>no wired interface is up with a carrier: %1.</source>
        <translation>no wired interface is up with a carrier: %1.</translation>
    </message>
    <message>
        <source>plug the Ethernet cable in at both ends and bring the interface up (%1)</source>
        <translation>plug the Ethernet cable in at both ends and bring the interface up (%1)</translation>
    </message>
    <message>
        <source>needs the backend</source>
        <translation>needs the backend</translation>
    </message>
    <message>
        <source>the scan failed.</source>
        <translation>the scan failed.</translation>
    </message>
    <message>
        <source>the scan failed: %1.</source>
        <translation>the scan failed: %1.</translation>
    </message>
    <message>
        <source>refresh; if it fails again, restart Plexard</source>
        <translation>refresh; if it fails again, restart Plexard</translation>
    </message>
    <message>
        <source>no powerline adapter answered on any interface.</source>
        <translation>no powerline adapter answered on any interface.</translation>
    </message>
    <message>
        <source>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</source>
        <translation>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</translation>
    </message>
    <message>
        <source>%1, model %2, firmware %3.</source>
        <translation>%1, model %2, firmware %3.</translation>
    </message>
    <message>
        <source>%1, model %2, firmware %3, on %4.</source>
        <translation>%1, model %2, firmware %3, on %4.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>no powerline adapter answered on any interface (%1).</source>
        <translation>no powerline adapter answered on any interface (%1).</translation>
    </message>
    <message>
        <source>local adapter %1 (%2, %3) on %4</source>
        <translation>local adapter %1 (%2, %3) on %4</translation>
    </message>
    <message>
        <source>%1: no adapter answered</source>
        <translation>%1: no adapter answered</translation>
    </message>
    <message>
        <source>needs a local adapter</source>
        <translation>needs a local adapter</translation>
    </message>
    <message>
        <source>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</source>
        <translation>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</translation>
    </message>
    <message>
        <source>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</translation>
    </message>
    <message>
        <source>%1 in the network.</source>
        <translation>%1 in the network.</translation>
    </message>
    <message>
        <source>none seen before.</source>
        <translation>none seen before.</translation>
    </message>
    <message>
        <source>every adapter seen before answered.</source>
        <translation>every adapter seen before answered.</translation>
    </message>
    <message>
        <source>missing now: %1.</source>
        <translation>missing now: %1.</translation>
    </message>
    <message>
        <source>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</translation>
    </message>
    <message>
        <source>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</source>
        <translation>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</translation>
    </message>
    <message>
        <source>set a network password of your own with the security wizard in Lineview or plexctl set-key</source>
        <translation>set a network password of your own with the security wizard in Lineview or plexctl set-key</translation>
    </message>
    <message>
        <source>the network uses a key of its own.</source>
        <translation>the network uses a key of its own.</translation>
    </message>
    <message>
        <source>no history (plexctl monitor on keeps one)</source>
        <translation>no history (plexctl monitor on keeps one)</translation>
    </message>
    <message>
        <source>every link is near its own median.</source>
        <translation>every link is near its own median.</translation>
    </message>
    <message>
        <source>far below its median: %1.</source>
        <translation>far below its median: %1.</translation>
    </message>
    <message>
        <source>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</source>
        <translation>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</translation>
    </message>
</context>
<context>
    <name>AddAdapterWindow</name>
    <message>
        <source>Add an adapter</source>
        <translation>Add an adapter</translation>
    </message>
    <message>
        <source>By its password</source>
        <translation>By its password</translation>
    </message>
    <message>
        <source>The MAC address and device password printed on the adapter&apos;s label:</source>
        <translation>The MAC address and device password printed on the adapter&apos;s label:</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Device password</source>
        <translation>Device password</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>By its button</source>
        <translation>By its button</translation>
    </message>
    <message>
        <source>Click Pair, then press the pairing button on the new adapter within two minutes.</source>
        <translation>Click Pair, then press the pairing button on the new adapter within two minutes.</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</source>
        <translation>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</translation>
    </message>
    <message>
        <source>The MAC address must be one adapter&apos;s, not a group address.</source>
        <translation>The MAC address must be one adapter&apos;s, not a group address.</translation>
    </message>
    <message>
        <source>The device password must have 8 to 64 printable ASCII characters.</source>
        <translation>The device password must have 8 to 64 printable ASCII characters.</translation>
    </message>
    <message>
        <source>The backend did not answer.</source>
        <translation>The backend did not answer.</translation>
    </message>
    <message>
        <source>%1 is on this network already; nothing was sent.</source>
        <translation>%1 is on this network already; nothing was sent.</translation>
    </message>
    <message>
        <source>Joined the network: %1</source>
        <translation>Joined the network: %1</translation>
    </message>
    <message>
        <source>%1 joined the network.</source>
        <translation>%1 joined the network.</translation>
    </message>
    <message>
        <source>Waiting for a new adapter: %1 s left</source>
        <translation>Waiting for a new adapter: %1 s left</translation>
    </message>
    <message>
        <source>Waiting for %1: %2 s left</source>
        <translation>Waiting for %1: %2 s left</translation>
    </message>
    <message>
        <source>The watch was ended by another client.</source>
        <translation>The watch was ended by another client.</translation>
    </message>
    <message>
        <source>The backend has no watch any more (did it restart?).</source>
        <translation>The backend has no watch any more (did it restart?).</translation>
    </message>
    <message>
        <source>No adapter joined.</source>
        <translation>No adapter joined.</translation>
    </message>
    <message>
        <source>%1 did not appear: check the password and that the adapter is plugged in.</source>
        <translation>%1 did not appear: check the password and that the adapter is plugged in.</translation>
    </message>
    <message>
        <source>Cancelled: nothing more is watched for.</source>
        <translation>Cancelled: nothing more is watched for.</translation>
    </message>
    <message>
        <source>Another join or pairing is running; try again in a moment.</source>
        <translation>Another join or pairing is running; try again in a moment.</translation>
    </message>
    <message>
        <source>The local adapter did not answer.</source>
        <translation>The local adapter did not answer.</translation>
    </message>
    <message>
        <source>The local adapter did not confirm the request.</source>
        <translation>The local adapter did not confirm the request.</translation>
    </message>
    <message>
        <source>The local adapter refused the pairing request (status %1).</source>
        <translation>The local adapter refused the pairing request (status %1).</translation>
    </message>
    <message>
        <source>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</source>
        <translation>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Add an adapter</source>
        <translation>Add an adapter</translation>
    </message>
</context>
</TS>
