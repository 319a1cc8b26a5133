<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddAdapterWindow</name>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="52"/>
        <source>Add an adapter</source>
        <translation>Añadir un adaptador</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="55"/>
        <source>By its password</source>
        <translation>Por su contraseña</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="57"/>
        <source>The MAC address and device password printed on the adapter&apos;s label:</source>
        <translation>La dirección MAC y la contraseña del dispositivo impresas en la etiqueta del adaptador:</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="64"/>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="69"/>
        <source>Device password</source>
        <translation>Contraseña del dispositivo</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="70"/>
        <source>Join</source>
        <translation>Unir</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="75"/>
        <source>By its button</source>
        <translation>Por su botón</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="77"/>
        <source>Click Pair, then press the pairing button on the new adapter within two minutes.</source>
        <translation>Haga clic en Emparejar y luego pulse el botón de emparejamiento del nuevo adaptador en menos de dos minutos.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="80"/>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="101"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="104"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="158"/>
        <source>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</source>
        <translation>Escriba la dirección MAC como seis pares hexadecimales, p. ej. 00:B0:52:12:34:56.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="160"/>
        <source>The MAC address must be one adapter&apos;s, not a group address.</source>
        <translation>La dirección MAC debe ser la de un adaptador, no una dirección de grupo.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="162"/>
        <source>The device password must have 8 to 64 printable ASCII characters.</source>
        <translation>La contraseña del dispositivo debe tener de 8 a 64 caracteres ASCII imprimibles.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="180"/>
        <location filename="../adding/add_adapter_window.cpp" line="196"/>
        <location filename="../adding/add_adapter_window.cpp" line="219"/>
        <source>The backend did not answer.</source>
        <translation>El servicio no respondió.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="182"/>
        <source>%1 is on this network already; nothing was sent.</source>
        <translation>%1 ya está en esta red; no se envió nada.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="226"/>
        <source>Joined the network: %1</source>
        <translation>Se unió a la red: %1</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="227"/>
        <source>%1 joined the network.</source>
        <translation>%1 se unió a la red.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="240"/>
        <source>Waiting for a new adapter: %1 s left</source>
        <translation>Esperando un adaptador nuevo: quedan %1 s</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="241"/>
        <source>Waiting for %1: %2 s left</source>
        <translation>Esperando a %1: quedan %2 s</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="246"/>
        <source>The watch was ended by another client.</source>
        <translation>Otro cliente terminó la vigilancia.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="247"/>
        <source>The backend has no watch any more (did it restart?).</source>
        <translation>El servicio ya no vigila nada (¿se reinició?).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="249"/>
        <source>No adapter joined.</source>
        <translation>Ningún adaptador se unió.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="250"/>
        <source>%1 did not appear: check the password and that the adapter is plugged in.</source>
        <translation>%1 no apareció: compruebe la contraseña y que el adaptador esté enchufado.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="260"/>
        <source>Cancelled: nothing more is watched for.</source>
        <translation>Cancelado: ya no se espera nada.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="290"/>
        <source>Another join or pairing is running; try again in a moment.</source>
        <translation>Hay otra unión o emparejamiento en curso; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="291"/>
        <source>The local adapter did not answer.</source>
        <translation>El adaptador local no respondió.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="292"/>
        <source>The local adapter did not confirm the request.</source>
        <translation>El adaptador local no confirmó la solicitud.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="293"/>
        <source>The local adapter refused the pairing request (status %1).</source>
        <translation>El adaptador local rechazó la solicitud de emparejamiento (estado %1).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="295"/>
        <source>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</source>
        <translation>El servicio lo rechazó: un escaneo debe haber encontrado el adaptador local y la MAC no debe ser la del adaptador local.</translation>
    </message>
</context>
<context>
    <name>DEVICEWIDGET</name>
    <message>
        <location filename="../widgets/device_widget.ui" line="6"/>
        <source>Modify device name</source>
        <translation>Cambiar el nombre del dispositivo</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="7"/>
        <location filename="../widgets/device_widget.cpp" line="100"/>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="44"/>
        <source>un-named</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="97"/>
        <source>The device name entered is invalid.</source>
        <translation>El nombre de dispositivo introducido no es válido.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <source>Device name is changed successfully</source>
        <translation>El nombre del dispositivo se ha cambiado correctamente.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device name setting failed</source>
        <translation>No se ha podido cambiar el nombre del dispositivo.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="66"/>
        <source>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</source>
        <translation>Un nombre de dispositivo tiene de 1 a 12 caracteres de Latin-1: letras, cifras, espacios y signos, incluidas las letras de Europa occidental como ä, é, ñ y ß.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="70"/>
        <source>&quot;%1&quot; cannot be stored in the device.</source>
        <translation>«%1» no se puede guardar en el dispositivo.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/assets.cpp" line="131"/>
        <source>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</source>
        <translation>Lineview no puede usar su carpeta de datos %1, donde guarda las contraseñas de los dispositivos, la elección de idioma y la lista de dispositivos.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="116"/>
        <source>It cannot be created: %1.</source>
        <translation>No se puede crear: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="119"/>
        <source>It is not a folder.</source>
        <translation>No es una carpeta.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="122"/>
        <source>It is a symbolic link, which could lead anywhere.</source>
        <translation>Es un enlace simbólico, que podría llevar a cualquier sitio.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="125"/>
        <source>It belongs to another user.</source>
        <translation>Pertenece a otro usuario.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="128"/>
        <source>It cannot be opened: %1.</source>
        <translation>No se puede abrir: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="135"/>
        <source>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</source>
        <translation>Apártela o indique una carpeta propia en LINEVIEW_DATA_DIR. Lineview no se inicia sin ella.</translation>
    </message>
</context>
<context>
    <name>DesktopAlerts</name>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="26"/>
        <source>Powerline link dropped</source>
        <translation>Caída del enlace powerline</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="27"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps now.</source>
        <translation>%1: ahora TX %2 Mbps, RX %3 Mbps.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>Powerline device gone</source>
        <translation>Dispositivo powerline desaparecido</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>%1 no longer answers.</source>
        <translation>%1 ya no responde.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>New powerline device</source>
        <translation>Nuevo dispositivo powerline</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>%1 joined the network. Press Refresh in Lineview to show it.</source>
        <translation>%1 se ha unido a la red. Pulse Actualizar en Lineview para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>DiagnosisChecks</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="37"/>
        <source>Plexard cannot be reached: %1</source>
        <translation>No se puede contactar con Plexard: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="38"/>
        <source>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</source>
        <translation>inicie Plexard (está junto a plexctl y Lineview) o compruebe el directorio de ejecución que indica</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="39"/>
        <source>run Plexard as root or give it CAP_NET_RAW</source>
        <translation>ejecute Plexard como root o dele CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="40"/>
        <source>Plexard answers and can open raw sockets.</source>
        <translation>Plexard responde y puede abrir sockets sin procesar.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="41"/>
        <source>searched: %1; wired with a carrier: %2.</source>
        <translation>buscadas: %1; cableadas con portadora: %2.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="42"/>
        <source>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</source>
        <translation>solo hay interfaces inalámbricas activas (%1); a los adaptadores powerline se llega por cable.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="43"/>
        <source>connect this computer to a powerline adapter with an Ethernet cable</source>
        <translation>conecte este ordenador a un adaptador powerline con un cable Ethernet</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="44"/>
        <source>this host has no Ethernet interface.</source>
        <translation>este equipo no tiene ninguna interfaz Ethernet.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="45"/>
        <source>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</source>
        <translation>conecte un puerto Ethernet (o un adaptador USB-Ethernet) a un adaptador powerline con un cable</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="46"/>
        <source>no wired interface is up with a carrier: %1.</source>
        <translation>ninguna interfaz cableada está activa con portadora: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="47"/>
        <source>plug the Ethernet cable in at both ends and bring the interface up (%1)</source>
        <translation>enchufe el cable Ethernet en ambos extremos y active la interfaz (%1)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="48"/>
        <source>needs the backend</source>
        <translation>necesita el servicio</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="49"/>
        <source>the scan failed.</source>
        <translation>la búsqueda falló.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="50"/>
        <source>the scan failed: %1.</source>
        <translation>la búsqueda falló: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="51"/>
        <source>refresh; if it fails again, restart Plexard</source>
        <translation>actualice; si vuelve a fallar, reinicie Plexard</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="52"/>
        <source>no powerline adapter answered on any interface.</source>
        <translation>ningún adaptador powerline respondió en ninguna interfaz.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="53"/>
        <source>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</source>
        <translation>compruebe el cable entre este ordenador y el adaptador, que el adaptador esté en un enchufe de pared con la luz de encendido activa y que sea un adaptador HomePlug AV; luego actualice</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="54"/>
        <source>%1, model %2, firmware %3.</source>
        <translation>%1, modelo %2, firmware %3.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="55"/>
        <source>%1, model %2, firmware %3, on %4.</source>
        <translation>%1, modelo %2, firmware %3, en %4.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="56"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="57"/>
        <source>no powerline adapter answered on any interface (%1).</source>
        <translation>ningún adaptador powerline respondió en ninguna interfaz (%1).</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="58"/>
        <source>local adapter %1 (%2, %3) on %4</source>
        <translation>adaptador local %1 (%2, %3) en %4</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="59"/>
        <source>%1: no adapter answered</source>
        <translation>%1: ningún adaptador respondió</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="60"/>
        <source>needs a local adapter</source>
        <translation>necesita un adaptador local</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="61"/>
        <source>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</source>
        <translation>el adaptador local no ve ningún otro adaptador: los demás están desenchufados, detrás de una regleta con filtro o en otra clave de red.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="62"/>
        <source>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>enchufe los demás en enchufes de pared (no en una regleta con filtro); uno con otra clave de red se incorpora con «Añadir un adaptador» en Lineview, plexctl join o plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="63"/>
        <source>%1 in the network.</source>
        <translation>%1 en la red.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="64"/>
        <source>none seen before.</source>
        <translation>ninguno visto antes.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="65"/>
        <source>every adapter seen before answered.</source>
        <translation>todos los adaptadores vistos antes respondieron.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="66"/>
        <source>missing now: %1.</source>
        <translation>ausentes ahora: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="67"/>
        <source>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>compruebe que esté enchufado y con corriente; si se restableció o pasó a otra clave de red: enchufe los demás en enchufes de pared (no en una regleta con filtro); uno con otra clave de red se incorpora con «Añadir un adaptador» en Lineview, plexctl join o plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="68"/>
        <source>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</source>
        <translation>la red usa la clave predeterminada de fábrica: cualquier adaptador enchufado a la misma red eléctrica se une a ella y puede ver el tráfico.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="69"/>
        <source>set a network password of your own with the security wizard in Lineview or plexctl set-key</source>
        <translation>establezca una contraseña de red propia con el asistente de seguridad de Lineview o con plexctl set-key</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="70"/>
        <source>the network uses a key of its own.</source>
        <translation>la red usa una clave propia.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="71"/>
        <source>no history (plexctl monitor on keeps one)</source>
        <translation>sin historial (plexctl monitor on lleva uno)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="72"/>
        <source>every link is near its own median.</source>
        <translation>cada enlace está cerca de su propia mediana.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="73"/>
        <source>far below its median: %1.</source>
        <translation>muy por debajo de su mediana: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="74"/>
        <source>%1 %2 Mbit/s, median %3</source>
        <translation>%1 %2 Mbit/s, mediana %3</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="75"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="76"/>
        <source>%1 (bridge)</source>
        <translation>%1 (puente)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="77"/>
        <source>%1 (bond)</source>
        <translation>%1 (agregación)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="78"/>
        <source>%1 (port of %2)</source>
        <translation>%1 (puerto de %2)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="79"/>
        <source>%1 up</source>
        <translation>%1 activa</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="80"/>
        <source>%1 no carrier</source>
        <translation>%1 sin portadora</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="81"/>
        <source>%1 down</source>
        <translation>%1 inactiva</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="82"/>
        <source>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</source>
        <translation>enchufe ese adaptador directamente en un enchufe de pared, lejos de cargadores y regletas, y compare con plexctl history</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="109"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="311"/>
        <source>What can I do?</source>
        <translation>¿Qué puedo hacer?</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="119"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="289"/>
        <source>Write a support report...</source>
        <translation>Escribir un informe para soporte...</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="121"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="195"/>
        <source>Backend</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="196"/>
        <source>Host interfaces</source>
        <translation>Interfaces del equipo</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="197"/>
        <source>Local adapter</source>
        <translation>Adaptador local</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="198"/>
        <source>Remote adapters</source>
        <translation>Adaptadores remotos</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="199"/>
        <source>Known adapters</source>
        <translation>Adaptadores conocidos</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="200"/>
        <source>Network key</source>
        <translation>Clave de red</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="201"/>
        <source>Link rates</source>
        <translation>Velocidades de enlace</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="218"/>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="219"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="220"/>
        <source>Not checked</source>
        <translation>No comprobado</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="232"/>
        <source>Next step: %1</source>
        <translation>Siguiente paso: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="238"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="244"/>
        <source>Open the security wizard</source>
        <translation>Abrir el asistente de seguridad</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="295"/>
        <source>The support report was written to %1.</source>
        <translation>El informe para soporte se ha escrito en %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="297"/>
        <source>The support report could not be written: %1</source>
        <translation>No se ha podido escribir el informe para soporte: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="303"/>
        <source>No powerline adapter was found.</source>
        <translation>No se ha encontrado ningún adaptador powerline.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="305"/>
        <source>%1 adapters found, fewer than the %2 of the last refresh.</source>
        <translation>%1 adaptadores encontrados, menos que los %2 de la última actualización.</translation>
    </message>
</context>
<context>
    <name>LinkHistoryWindow</name>
    <message>
        <location filename="../history/link_history_window.cpp" line="62"/>
        <source>Link history - %1</source>
        <translation>Historial del enlace - %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.h" line="44"/>
        <source>Link history</source>
        <translation>Historial del enlace</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last hour</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="68"/>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="83"/>
        <source>Turn monitoring on</source>
        <translation>Activar la supervisión</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>All devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <location filename="../history/link_history_window.cpp" line="181"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="108"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="123"/>
        <source>Export the shown span</source>
        <translation>Exportar el periodo mostrado</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="124"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="165"/>
        <source>No history of this link yet. Plexard keeps one while monitoring is on.</source>
        <translation>Todavía no hay historial de este enlace. Plexard lo registra mientras la supervisión está activada.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="184"/>
        <source>Rate (Mbps)</source>
        <translation>Velocidad (Mbps)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="190"/>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="193"/>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="215"/>
        <source>TX min-max</source>
        <translation>TX mín-máx</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="216"/>
        <source>RX min-max</source>
        <translation>RX mín-máx</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="238"/>
        <source>Drops and absences</source>
        <translation>Caídas y ausencias</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="257"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps</source>
        <translation>%1: TX %2 Mbps, RX %3 Mbps</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="302"/>
        <location filename="../history/link_history_window.cpp" line="313"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="330"/>
        <source>Monitoring is on. The first samples appear within a minute.</source>
        <translation>La supervisión está activada. Las primeras muestras aparecen en un minuto.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="333"/>
        <source>Monitoring could not be turned on: %1</source>
        <translation>No se pudo activar la supervisión: %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="284"/>
        <source>Link dropped</source>
        <translation>Caída del enlace</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="286"/>
        <source>Link recovered</source>
        <translation>Enlace recuperado</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="288"/>
        <source>Device gone</source>
        <translation>Dispositivo desaparecido</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="290"/>
        <source>Device back</source>
        <translation>Dispositivo de vuelta</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="292"/>
        <source>New device</source>
        <translation>Nuevo dispositivo</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="294"/>
        <source>Default network key</source>
        <translation>Clave de red predeterminada</translation>
    </message>
</context>
<context>
    <name>LinkTray</name>
    <message>
        <location filename="../monitor/link_tray.cpp" line="38"/>
        <source>Lineview: reading the network</source>
        <translation>Lineview: leyendo la red</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="41"/>
        <source>Lineview: worst link %1, no longer answers</source>
        <translation>Lineview: peor enlace %1, ya no responde</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="52"/>
        <source>Lineview: no powerline link</source>
        <translation>Lineview: ningún enlace powerline</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="53"/>
        <source>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</source>
        <translation>Lineview: peor enlace %1, TX %2 Mbps, RX %3 Mbps</translation>
    </message>
</context>
<context>
    <name>LiveMap</name>
    <message>
        <location filename="../map/live_map.cpp" line="59"/>
        <source>A new device has joined the network. Press Refresh to show it.</source>
        <translation>Un nuevo dispositivo se ha unido a la red. Pulse Actualizar para mostrarlo.</translation>
    </message>
    <message>
        <location filename="../map/live_map.cpp" line="62"/>
        <source>This device no longer answers. Its last rates are shown.</source>
        <translation>Este dispositivo ya no responde. Se muestran sus últimas velocidades.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <location filename="../map/main_widget.ui" line="6"/>
        <location filename="../map/main_widget_language.cpp" line="66"/>
        <source>ORBANEX Lineview %1</source>
        <translation>ORBANEX Lineview %1</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="26"/>
        <location filename="../map/main_widget_language.cpp" line="67"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="27"/>
        <location filename="../map/main_widget.cpp" line="113"/>
        <location filename="../map/main_widget_flows.cpp" line="138"/>
        <location filename="../map/main_widget_flows.cpp" line="162"/>
        <location filename="../map/main_widget_language.cpp" line="69"/>
        <location filename="../map/main_widget_update.cpp" line="31"/>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <location filename="../map/main_widget_update.cpp" line="50"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="30"/>
        <location filename="../map/main_widget_language.cpp" line="70"/>
        <source>Check for Upgrade</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="31"/>
        <location filename="../map/main_widget_language.cpp" line="68"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="39"/>
        <location filename="../map/device_actions.cpp" line="54"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="41"/>
        <location filename="../map/device_actions.cpp" line="56"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (calidad de servicio)</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="52"/>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED off</source>
        <translation>Apagar el LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED on</source>
        <translation>Encender el LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="61"/>
        <source>Wireless Configuration</source>
        <translation>Configuración inalámbrica</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="62"/>
        <source>Factory Reset</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="20"/>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="21"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="22"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="23"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="24"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="25"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="26"/>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="27"/>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="28"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="29"/>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="30"/>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="31"/>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="102"/>
        <source>Plexard could not be started from %1.</source>
        <translation>No se ha podido iniciar Plexard desde %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="114"/>
        <source>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</source>
        <translation>Lineview no puede comunicarse con su servicio Plexard, por lo que no puede mostrar su red powerline.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="119"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="120"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="44"/>
        <source>Scanning the powerline devices, please wait...</source>
        <translation>Buscando los dispositivos powerline, espere...</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="101"/>
        <source>The last scan failed: %1.</source>
        <translation>La última búsqueda ha fallado: %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="100"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="108"/>
        <source>Connectivity will be temporarily lost if you continue with this setting

 Click OK to proceed</source>
        <translation>Si continúa con este ajuste, la conexión se perderá temporalmente.

 Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="117"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</source>
        <translation>Si continúa con este ajuste, la conexión se perderá temporalmente.
 Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="139"/>
        <source>LED Setting has failed.</source>
        <translation>No se ha podido cambiar el ajuste del LED.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned on.</source>
        <translation>El LED se ha encendido.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned off.</source>
        <translation>El LED se ha apagado.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="148"/>
        <source>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</source>
        <translation>La configuración del dispositivo (%1) se restablecerá a los valores predeterminados y se perderá la conexión powerline existente con este dispositivo local. Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Device is reset to the factory default</source>
        <translation>Se han restablecido los valores de fábrica del dispositivo.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Factory reset has failed</source>
        <translation>No se han podido restablecer los valores de fábrica.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="209"/>
        <source>The device list was written to %1</source>
        <translation>La lista de dispositivos se ha guardado en %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="29"/>
        <source>ERROR: Could not connect to the ORBANEX server.</source>
        <translation>ERROR: No se ha podido conectar con el servidor de ORBANEX.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <source>A new version of the ORBANEX software is available.</source>
        <translation>Hay disponible una nueva versión del software de ORBANEX.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <source>Your software is up-to-date.</source>
        <translation>Su software está actualizado.</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="215"/>
        <source>%1Model: %2%3</source>
        <translation>%1Modelo: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="216"/>
        <source>%1MAC Address: %2%3</source>
        <translation>%1Dirección MAC: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="217"/>
        <source>%1LED Status: %2%3</source>
        <translation>%1Estado del LED: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="219"/>
        <source>%1Firmware Version: %2 &lt;br&gt;</source>
        <translation>%1Versión de firmware: %2 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="221"/>
        <source>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</source>
        <translation>%1Versión de firmware: ORBANEX %2 %3 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="223"/>
        <source>%1(  %2  )</source>
        <translation>%1(  %2  )</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="229"/>
        <source>%1IP Address: %2%3</source>
        <translation>%1Dirección IP: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="230"/>
        <source>%1SSID: %2%3</source>
        <translation>%1SSID: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="231"/>
        <source>%1Wireless Security Type: %2</source>
        <translation>%1Tipo de seguridad inalámbrica: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="234"/>
        <source>%1IP Address: %2</source>
        <translation>%1Dirección IP: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="236"/>
        <source>%1USB: %2</source>
        <translation>%1USB: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="246"/>
        <source>%1 un-named %2</source>
        <translation>%1 sin nombre %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="247"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="267"/>
        <source>%1Click the device to config the device %2</source>
        <translation>%1Haga clic en un dispositivo para configurarlo %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="277"/>
        <source>%1Your network is using the default key%2</source>
        <translation>%1Su red utiliza la clave predeterminada%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="278"/>
        <source>%1Your network is secured with the private key%2</source>
        <translation>%1Su red está protegida con una clave privada%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="281"/>
        <source>%1Move the cursor on a device icon to see detailed device information%2</source>
        <translation>%1Sitúe el cursor sobre el icono de un dispositivo para ver su información detallada%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="282"/>
        <source>%1no device in the network%2</source>
        <translation>%1No hay ningún dispositivo en la red%2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="71"/>
        <source>ORBANEX %1 %2</source>
        <translation>ORBANEX %1 %2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="90"/>
        <source>The device list can be written when the scan has finished.</source>
        <translation>La lista de dispositivos se podrá guardar cuando termine la búsqueda.</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="97"/>
        <source>The device list could not be written to %1: %2</source>
        <translation>No se ha podido guardar la lista de dispositivos en %1: %2</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="44"/>
        <source>Add an adapter</source>
        <translation>Añadir un adaptador</translation>
    </message>
</context>
<context>
    <name>PWDWidget</name>
    <message>
        <location filename="../security/pwd_widget.ui" line="6"/>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Password</source>
        <translation>Contraseña del dispositivo</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="9"/>
        <source>Please enter a Password.</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="11"/>
        <source>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</source>
        <translation>La contraseña del dispositivo suele ser un código de letras y números en grupos de cuatro, separados por guiones.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="12"/>
        <source>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</source>
        <translation>[por ejemplo: KDRA-MWPE-TZLO-BFSU]. Figura en la parte trasera de cada dispositivo, bajo PWD.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="15"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="93"/>
        <source>&lt; Double click here to enter the Password &gt;</source>
        <translation>&lt; Doble clic para introducir la contraseña &gt;</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="124"/>
        <source>un-named</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="178"/>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <location filename="../security/pwd_widget.cpp" line="284"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="179"/>
        <source>The Device Password is incorrect. Please retype the Device Password.</source>
        <translation>La contraseña del dispositivo no es correcta. Vuelva a escribir la contraseña del dispositivo.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>La clave de cifrado se ha cambiado correctamente.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="285"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>No se ha podido cambiar la clave de cifrado en uno o varios dispositivos porque la contraseña no es válida.</translation>
    </message>
</context>
<context>
    <name>QoSWidget</name>
    <message>
        <location filename="../qos/qos_widget.ui" line="7"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (calidad de servicio)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="8"/>
        <source>QoS (Quality of Service)</source>
        <translation>QoS (calidad de servicio)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="10"/>
        <source>Setting 1: by the destination MAC address</source>
        <translation>Ajuste 1: según la dirección MAC de destino</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="11"/>
        <source>Setting 2: by the TCP/UDP Port number</source>
        <translation>Ajuste 2: según el número de puerto TCP/UDP</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="14"/>
        <source>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</source>
        <translation>Ajuste 3: según la etiqueta VLAN 802.1Q o el campo TOS (tipo de servicio) de la cabecera IPv4</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="15"/>
        <source>VLAN Tag</source>
        <translation>Etiqueta VLAN</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="16"/>
        <source>TOS Field</source>
        <translation>Campo TOS</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="18"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="19"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="32"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="33"/>
        <location filename="../qos/qos_logic.cpp" line="45"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="34"/>
        <location filename="../qos/qos_logic.cpp" line="43"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="35"/>
        <location filename="../qos/qos_logic.cpp" line="41"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>%1 1  %2</source>
        <translation>%1 1  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>QoS Setup</source>
        <translation>Configurar QoS</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>%1 2  %2</source>
        <translation>%1 2  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Apply Changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="41"/>
        <source>Destination Mac Address</source>
        <translation>Dirección MAC de destino</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="42"/>
        <source>Destination Port Number</source>
        <translation>Número de puerto de destino</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="76"/>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter MAC Address&gt;</source>
        <translation>&lt;Introduzca la dirección MAC&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter Port Number&gt;</source>
        <translation>&lt;Introduzca el número de puerto&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="109"/>
        <location filename="../qos/qos_widget.cpp" line="156"/>
        <source>&lt;Select Priority&gt;</source>
        <translation>&lt;Seleccione la prioridad&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="219"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting successful</source>
        <translation>Ajuste de QoS aplicado correctamente</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting failed</source>
        <translation>No se ha podido aplicar el ajuste de QoS</translation>
    </message>
</context>
<context>
    <name>SCANWIDGET</name>
    <message>
        <location filename="../widgets/scan_widget.ui" line="6"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.ui" line="7"/>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.cpp" line="20"/>
        <location filename="../widgets/scan_widget.cpp" line="50"/>
        <source>%1 Sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <location filename="../security/security_widget.ui" line="6"/>
        <location filename="../security/security_widget.ui" line="9"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="11"/>
        <source>Step 1 Select Devices</source>
        <translation>Paso 1: Seleccione los dispositivos</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="12"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="16"/>
        <source>Step 2 Select an Encryption Key</source>
        <translation>Paso 2: Seleccione una clave de cifrado</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="17"/>
        <source>Creat a new Encryption Key</source>
        <translation>Crear una clave nueva</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="19"/>
        <source>Use default Encryption Key</source>
        <translation>Usar la clave predeterminada</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="22"/>
        <source>Step 3 Apply Changes</source>
        <translation>Paso 3: Aplicar cambios</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="23"/>
        <source>Add Security to selected Devices</source>
        <translation>Proteger los dispositivos seleccionados</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="25"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="139"/>
        <source>%1Password is not require for local device (%2, %3 )%4</source>
        <translation>%1El dispositivo local (%2, %3) no necesita contraseña%4</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="278"/>
        <source>Invalid Entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="279"/>
        <source>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</source>
        <translation>La clave de cifrado introducida no es válida.
Introduzca una clave de cifrado de entre 8 y 64 caracteres.</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="136"/>
        <location filename="../security/security_widget.cpp" line="297"/>
        <location filename="../security/security_widget.cpp" line="354"/>
        <location filename="../security/security_widget.cpp" line="435"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="297"/>
        <source>There are no devices selected.</source>
        <translation>No hay ningún dispositivo seleccionado.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="303"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</source>
        <translation>Si continúa con este ajuste, la conexión se perderá temporalmente.
Haga clic en Aceptar para continuar.
</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="305"/>
        <source>The following device(s):
</source>
        <translation>Los siguientes dispositivos:
</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="103"/>
        <location filename="../security/security_widget.cpp" line="315"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="355"/>
        <location filename="../security/security_widget.cpp" line="436"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>La clave de cifrado se ha cambiado correctamente.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="356"/>
        <location filename="../security/security_widget.cpp" line="437"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>No se ha podido cambiar la clave de cifrado en uno o varios dispositivos porque la contraseña no es válida.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="229"/>
        <source>Did not take the key (device password?)</source>
        <translation>No aceptó la clave (¿contraseña del dispositivo?)</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="230"/>
        <source>Not moved (no answer)</source>
        <translation>No se movió (sin respuesta)</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="104"/>
        <source>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</source>
        <translation>Estos adaptadores no aceptaron la nueva clave:
%1
¿Volver a escribir sus contraseñas de dispositivo e intentarlo de nuevo, dejarlos con la clave antigua o devolver a la clave actual los adaptadores que ya cambiaron?</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="111"/>
        <source>Retype</source>
        <translation>Volver a escribir</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="113"/>
        <source>Leave them behind</source>
        <translation>Dejarlos atrás</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="114"/>
        <source>Bring back</source>
        <translation>Traer de vuelta</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="137"/>
        <source>These adapters could not be brought back to the current key:
%1</source>
        <translation>Estos adaptadores no pudieron volver a la clave actual:
%1</translation>
    </message>
</context>
<context>
    <name>WIRELESSQUERYWIDGET</name>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="6"/>
        <source>Wireless Setting</source>
        <translation>Ajuste inalámbrico</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="9"/>
        <source>Don&apos;t show this message again!</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="10"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="11"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.cpp" line="27"/>
        <source>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</source>
        <translation>El asistente ha encontrado un %1 sin configurar
(%2 %3). ¿Desea configurar ahora
los ajustes inalámbricos de este dispositivo?</translation>
    </message>
</context>
<context>
    <name>securityWidget</name>
    <message>
        <location filename="../security/security_widget.cpp" line="77"/>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="78"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="79"/>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="80"/>
        <source>Device Password</source>
        <translation>Contraseña del dispositivo</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="148"/>
        <location filename="../security/security_widget.cpp" line="311"/>
        <location filename="../security/security_widget.cpp" line="396"/>
        <source>un-named</source>
        <translation>sin nombre</translation>
    </message>
</context>
<context>
    <name>wirelessWidget</name>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="6"/>
        <source>Wireless Configuration</source>
        <translation>Configuración inalámbrica</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="15"/>
        <location filename="../wireless/wireless_widget.cpp" line="41"/>
        <source>Search my ORBANEX Router</source>
        <translation>Buscar mi router ORBANEX</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="23"/>
        <source>Copy the Router Setting</source>
        <translation>Copiar los ajustes del router</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="32"/>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>Wireless Setting</source>
        <translation>Ajuste inalámbrico</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="33"/>
        <source>Wireless Network Name(SSID) :</source>
        <translation>Nombre de la red inalámbrica (SSID):</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="35"/>
        <source>Wireless Security Type :</source>
        <translation>Tipo de seguridad inalámbrica:</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]+WPA2-PSK[AES]</source>
        <translation>WPA-PSK[TKIP]+WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA2-PSK[AES]</source>
        <translation>WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]</source>
        <translation>WPA-PSK[TKIP]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="37"/>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="40"/>
        <source>Security Encryption (WEP)</source>
        <translation>Cifrado de seguridad (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="41"/>
        <source>Authentication Type</source>
        <translation>Tipo de autenticación</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Shared</source>
        <translation>Compartida</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="43"/>
        <source>Encryption Strength</source>
        <translation>Nivel de cifrado</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>64 bits</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>128 bits</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="45"/>
        <source>Security Encryption (WEP) Key</source>
        <translation>Clave de cifrado (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="46"/>
        <source>Passphase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="48"/>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="49"/>
        <source>Key1</source>
        <translation>Clave 1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="51"/>
        <source>Key2</source>
        <translation>Clave 2</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="53"/>
        <source>Key3</source>
        <translation>Clave 3</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="55"/>
        <source>Key4</source>
        <translation>Clave 4</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="58"/>
        <source>Advanced Wireless Setting</source>
        <translation>Ajustes inalámbricos avanzados</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="59"/>
        <source>For the advanced wireless configuration, click here</source>
        <translation>Para la configuración inalámbrica avanzada, haga clic aquí</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="64"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="65"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="110"/>
        <source>SSID cannot be blank.</source>
        <translation>El SSID no puede estar vacío.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="112"/>
        <source>(8-63 characters or 64 hex digits)</source>
        <translation>(de 8 a 63 caracteres o 64 dígitos hexadecimales)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="116"/>
        <source>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Introduzca 10 dígitos hexadecimales (cualquier combinación de 0-9 y A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="118"/>
        <source>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Introduzca 26 dígitos hexadecimales (cualquier combinación de 0-9 y A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="44"/>
        <source>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </source>
        <translation>Si tiene un router ORBANEX instalado en su red, este asistente de configuración inalámbrica 
le ofrece una configuración rápida del %1 como repetidor inalámbrico. Compruebe que el router 
esté conectado a la red y haga clic en </translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="47"/>
        <source> for quick setup.</source>
        <translation> para la configuración rápida.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="55"/>
        <source>to login to the web page of the %1</source>
        <translation>para acceder a la página web del %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="179"/>
        <source>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</source>
        <translation>El asistente de configuración inalámbrica ha encontrado un router ORBANEX con los ajustes siguientes. Puede aplicar los mismos ajustes al %1 para convertirlo en un repetidor inalámbrico de su router, o cambiarlos para crear una red inalámbrica independiente.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="184"/>
        <source>Wireless Network Name(SSID) : %1</source>
        <translation>Nombre de la red inalámbrica (SSID): %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="185"/>
        <source>Wireless Security Type : %1</source>
        <translation>Tipo de seguridad inalámbrica: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="186"/>
        <source>Passphrase : %1</source>
        <translation>Frase de contraseña: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="187"/>
        <source>Authentication Type : %1</source>
        <translation>Tipo de autenticación: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="188"/>
        <source>Encryption Strenghth : %1</source>
        <translation>Nivel de cifrado: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="189"/>
        <source>Key : %1</source>
        <translation>Clave: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="208"/>
        <source>Invalid Entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>No ORBANEX router found</source>
        <translation>No se ha encontrado ningún router ORBANEX</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="260"/>
        <source>Please enter a passphrase (up to 32 characters) to generate the keys</source>
        <translation>Introduzca una frase de contraseña (hasta 32 caracteres) para generar las claves.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting successful
</source>
        <translation>Ajuste inalámbrico aplicado correctamente
</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting fail</source>
        <translation>No se ha podido aplicar el ajuste inalámbrico</translation>
    </message>
</context>
</TS>
