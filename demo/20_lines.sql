-- Demo sewing lines over the plants SL and KB, with shifts, GSD workforce,
-- status logs, mappings and the line days of last, this and next year.

-- Shifts: SL day and late shift (12 h = 24 sections), KB day shift (10 h = 20 sections).
insert into tbl_shift(seq,tplant,sftc,sft,wrk_day,st01,et01,tt01,ltt01,st02,et02,tt02,ltt02,st03,et03,tt03,ltt03,st04,et04,tt04,ltt04,st05,et05,tt05,tt,ltt,efrom,eend,rmk) values(1,'SL','D1','Day shift',6,'07:00:00','11:00:00',4,0.25,'12:00:00','16:00:00',4,0.25,'16:30:00','19:30:00',3,0,'19:30:00','20:30:00',1,0,'20:30:00','21:30:00',1,13,0.5,'- -','- -','SL day shift');
insert into tbl_shift(seq,tplant,sftc,sft,wrk_day,st01,et01,tt01,ltt01,st02,et02,tt02,ltt02,st03,et03,tt03,ltt03,st04,et04,tt04,ltt04,st05,et05,tt05,tt,ltt,efrom,eend,rmk) values(2,'SL','N1','Late shift',6,'09:00:00','13:00:00',4,0,'14:00:00','18:00:00',4,0,'18:30:00','21:30:00',3,0,'21:30:00','22:30:00',1,0,null,null,0,12,0,'- -','- -','SL late shift');
insert into tbl_shift(seq,tplant,sftc,sft,wrk_day,st01,et01,tt01,ltt01,st02,et02,tt02,ltt02,st03,et03,tt03,ltt03,st04,et04,tt04,ltt04,st05,et05,tt05,tt,ltt,efrom,eend,rmk) values(3,'KB','K1','Day shift KB',6,'07:30:00','11:30:00',4,0,'12:30:00','16:30:00',4,0,'17:00:00','19:00:00',2,0,null,null,0,0,null,null,0,10,0,'- -','- -','KB has no OT2');

-- Lines.
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T001U','SL','3A','01','U','U1','DADU','RAZI','2019-03-01',1,'Chan Mei','2024-01-15','Lam Kit',85,92,88,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'D1','Day shift',20,5,2,27,21,5,2,28,1,1,1,0,1,-1,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-01-01',1,'2025-10-01','0','A',0,1,0,82,100,'DADU',60,0,'RAZI',40,1,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T002U','SL','3A','02','U','','DADU','','2019-03-02',1,'Wong Fai','2024-02-15','Lam Kit',84,90,87,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'D1','Day shift',22,5,1,28,20,5,1,26,-2,1,1,1,1,0,1,1,1,0.5,1,1,1,1,1,0.5,1,1,1,'2025-02-01',0,null,'1','B',1,0,0,80,100,'DADU',100,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T003U','SL','3A','03','B','B1','RAZI','LEGD','2019-03-03',1,'O''Neil Tam','2024-03-15','Lam Kit',83,91,86,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'D1','Day shift',24,6,2,32,25,6,3,34,2,1,1,1,1,0,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-03-01',1,'2025-10-01','2','C',0,0,0,78,100,'RAZI',70,-1,'LEGD',30,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T011B','SL','3B','11','B','','RAZI','','2019-03-04',1,'Ho Lin','2024-04-15','Ng Sau',80,88,85,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'D1','Day shift',26,6,2,34,24,6,2,32,-2,1,1,0,1,-1,1,1,1,0.5,1,1,1,1,1,0.5,1,1,0,null,0,null,'3','A',1,1,0,75,100,'RAZI',100,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T012B','SL','3B','12','B','B2','CRTE','RAZI','2019-03-05',1,'Lee Yan','2024-05-15','Ng Sau',81,89,85,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'N1','Late shift',25,5,2,32,26,5,2,33,1,1,1,1,1,0,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-05-01',1,'2025-10-01','0','B',0,0,0,77,100,'CRTE',50,1,'RAZI',50,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T021K','SL','4A','21','K','','DADU','','2019-03-06',1,'Yip Ka','2024-06-15','Cheung Po',88,94,90,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'D1','Day shift',18,4,1,23,18,4,1,23,0,1,1,1,1,0,1,1,1,0.5,1,1,1,1,1,0.5,1,1,1,'2025-06-01',0,null,'1','C',1,0,0,85,100,'DADU',100,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T056F','SL','3A','56','B','','RAZI','','2019-03-07',1,'Tse Man','2024-07-15','Lam Kit',90,95,92,24,48,48,60,0,0,0,0,0,0,70,85,95,100,0,0,0,0,0,0,90.666667,'D1','Day shift',12,2,0,14,12,2,0,14,0,1,1,0,1,-1,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-07-01',1,'2025-10-01','2','A',0,1,0,90,100,'RAZI',100,0,'',0,0,'',0,0,'',0,0,'',0,0,0,1,'F',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('PPWS3','SL','PPW','90','P','','','','2019-03-08',1,'Fung Wai','2024-08-15','Lam Kit',75,80,80,20,40,60,0,0,0,0,0,0,0,50,70,90,0,0,0,0,0,0,0,76.666667,'D1','Day shift',8,2,1,11,8,2,1,11,0,1,1,1,1,0,1,1,1,0.5,1,1,1,1,1,0.5,1,1,0,null,0,null,'3','B',1,0,0,70,100,'',0,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'P',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T101K','KB','KB1A','01','K','','DADU','','2019-03-09',1,'Rahman A','2024-09-15','Karim S',82,90,86,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'K1','Day shift KB',22,5,2,29,22,4,2,28,-1,1,1,1,1,0,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-09-01',1,'2025-10-01','0','C',0,0,0,80,100,'DADU',100,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T102K','KB','KB1A','02','K','K1','DADU','CRTE','2019-03-10',1,'Hossain M','2024-01-15','Karim S',83,90,86,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'K1','Day shift KB',20,5,2,27,21,5,2,28,1,1,1,0,1,-1,1,1,1,0.5,1,1,1,1,1,0.5,1,1,1,'2025-01-01',0,null,'1','A',1,1,0,81,100,'DADU',80,0,'CRTE',20,1,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T111B','KB','KB1B','11','B','','RAZI','','2019-03-11',1,'Akter R','2024-02-15','Islam T',79,87,84,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'K1','Day shift KB',26,6,2,34,25,6,2,33,-1,1,1,1,1,0,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-02-01',1,'2025-10-01','2','B',0,0,0,74,100,'RAZI',100,-1,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T112B','KB','KB1B','12','B','','LEGD','','2019-03-12',1,'Begum F','2024-03-15','Islam T',80,88,85,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'K1','Day shift KB',24,6,1,31,23,6,1,30,-1,1,1,1,1,0,1,1,1,0.5,1,1,1,1,1,0.5,1,1,0,null,0,null,'3','C',1,0,0,76,100,'LEGD',100,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);
insert into tblline(pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line) values('T199X','KB','KB1B','99','U','','','','2019-03-13',0,'','2024-04-15','Islam T',100,100,100,44,88,88,110,88,110,0,0,0,0,60,80,90,100,95,100,0,0,0,0,90.833333,'K1','Day shift KB',20,5,0,25,0,0,0,0,-25,1,1,0,1,-1,1,1,1,0.5,1,1,1,1,0,0.5,1,1,1,'2025-04-01',1,'2025-10-01','0','A',0,1,0,100,100,'',0,0,'',0,0,'',0,0,'',0,0,'',0,0,0,0,'A',' ',0,0,0,0,1,' ','',0);

-- The F line serves assembly lines of its workshop.
insert into tblline_mapping(tplant,pline,m_pline) values('SL','T056F','T001U');
insert into tblline_mapping(tplant,pline,m_pline) values('SL','T056F','T002U');
insert into tblline_mapping(tplant,pline,m_pline) values('SL','T056F','T003U');

-- Status logs.
insert into tblline_log(pline,lactive,pst,pst1,pen,pen1,ast,ast1,aen,aen1) values('T001U',1,'2019-03-01',0,'2019-03-31',24,'2019-03-04',12,null,0);
insert into tblline_log(pline,lactive,pst,pst1,pen,pen1,ast,ast1,aen,aen1) values('T003U',1,'2019-04-01',0,'2019-04-30',24,'2019-04-02',0,null,0);
insert into tblline_log(pline,lactive,pst,pst1,pen,pen1,ast,ast1,aen,aen1) values('T101K',1,'2020-01-06',0,'2020-02-28',20,'2020-01-08',10,null,0);
insert into tblline_log(pline,lactive,pst,pst1,pen,pen1,ast,ast1,aen,aen1) values('T199X',0,'2019-05-01',0,'2024-12-31',20,'2019-05-02',0,'2025-01-15',20);

-- Direct workforce by GSD, per factory and product type.
insert into tbl_line_wf(seq,fty,prod,p01,p02,p03,p04,pttl,f01,f02,f03,f04,fttl,a01,a02,a03,a04,attl,e01,e02,e03,e04,ettl,t01,t02,t03,t04,ttl) values(1,'SL','B',6,1,1,1,9,9,1,2,1,13,30,3,6,3,42,12,1,2,1,16,57,6,11,6,80);
insert into tbl_line_wf(seq,fty,prod,p01,p02,p03,p04,pttl,f01,f02,f03,f04,fttl,a01,a02,a03,a04,attl,e01,e02,e03,e04,ettl,t01,t02,t03,t04,ttl) values(2,'SL','K',4,0,1,0,5,7,1,1,1,10,22,2,4,2,30,9,1,2,1,13,42,4,8,4,58);
insert into tbl_line_wf(seq,fty,prod,p01,p02,p03,p04,pttl,f01,f02,f03,f04,fttl,a01,a02,a03,a04,attl,e01,e02,e03,e04,ettl,t01,t02,t03,t04,ttl) values(3,'SL','U',5,1,1,1,8,8,1,2,1,12,26,3,5,3,37,10,1,2,1,14,49,6,10,6,71);
insert into tbl_line_wf(seq,fty,prod,p01,p02,p03,p04,pttl,f01,f02,f03,f04,fttl,a01,a02,a03,a04,attl,e01,e02,e03,e04,ettl,t01,t02,t03,t04,ttl) values(4,'KB','B',6,1,1,1,9,9,1,2,1,13,30,3,6,3,42,12,1,2,1,16,57,6,11,6,80);
insert into tbl_line_wf(seq,fty,prod,p01,p02,p03,p04,pttl,f01,f02,f03,f04,fttl,a01,a02,a03,a04,attl,e01,e02,e03,e04,ettl,t01,t02,t03,t04,ttl) values(5,'KB','K',4,0,1,0,5,7,1,1,1,10,22,2,4,2,30,9,1,2,1,13,42,4,8,4,58);
insert into tbl_line_wf(seq,fty,prod,p01,p02,p03,p04,pttl,f01,f02,f03,f04,fttl,a01,a02,a03,a04,attl,e01,e02,e03,e04,ettl,t01,t02,t03,t04,ttl) values(6,'KB','U',5,1,1,1,8,8,1,2,1,12,26,3,5,3,37,10,1,2,1,14,49,6,10,6,71);

-- Line days of last, this and next year for the active lines, made as a
-- standard day: day type, week and sections from the plant's factory calendar
-- (option 1); without a calendar day Sunday rests and other days are working
-- days; a working day without calendar sections takes them from the line's
-- shift (the plant's row first).
SET TERM ^ ;
execute block
as
declare variable d date;
declare variable d2 date;
declare variable pline varchar(10);
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable sftc varchar(10);
declare variable n1 double precision;
declare variable n2 double precision;
declare variable ot double precision;
declare variable cst double precision;
declare variable fwday varchar(5);
declare variable fwk integer;
declare variable f1 double precision;
declare variable f2 double precision;
declare variable fc double precision;
declare variable fo double precision;
declare variable wk integer;
declare variable wday varchar(3);
declare variable a double precision;
declare variable b double precision;
declare variable c double precision;
declare variable e double precision;
begin
  for select pline, tplant, tshop, sftc from tblline where lactive = 1
      into :pline, :tplant, :tshop, :sftc
  do
  begin
    n1 = 0; n2 = 0; ot = 0; cst = 0;
    select first 1 2 * (coalesce(tt01, 0) - coalesce(ltt01, 0)), 2 * (coalesce(tt02, 0) - coalesce(ltt02, 0)),
           2 * (coalesce(tt03, 0) - coalesce(ltt03, 0) + coalesce(tt04, 0) - coalesce(ltt04, 0)), 2 * coalesce(tt05, 0)
      from tbl_shift where sftc = :sftc
      order by case when tplant = :tplant then 0 else 1 end, seq
      into :n1, :n2, :ot, :cst;
    d = cast((extract(year from current_date) - 1) || '-01-01' as date);
    d2 = cast((extract(year from current_date) + 1) || '-12-31' as date);
    while (d <= d2) do
    begin
      fwday = null; fwk = null; f1 = 0; f2 = 0; fc = 0; fo = 0;
      select wday, wkno, coalesce(sectt, 0), coalesce(sectt1, 0), coalesce(sectc, 0), coalesce(osect, 0)
        from tplant_wk52 where tplant = :tplant and opt_c = 1 and date1 = :d
        into :fwday, :fwk, :f1, :f2, :fc, :fo;
      if (fwk is not null) then
      begin
        wk = fwk;
        wday = case when fwday in ('RDF', 'RDS') then 'S' when fwday = 'H' then 'H' else 'W' end;
      end
      else
      begin
        -- the Sunday week: week 1 holds 1 January
        wk = (extract(yearday from d) + 1 + extract(weekday from cast(extract(year from d) || '-01-01' as date)) + 1 + 5) / 7;
        wday = case when extract(weekday from d) = 0 then 'S' else 'W' end;
      end
      a = 0; b = 0; c = 0; e = 0;
      if (wday = 'W') then
      begin
        if (fwk is not null and f1 + f2 + fc + fo > 0) then
        begin
          a = f1; b = f2; c = fc; e = fo;
        end
        else
        begin
          a = n1; b = n2; c = ot; e = cst;
        end
      end
      insert into week52(line, date1, wkno, tplant, tshop, lactive, sftc, shft, wday,
          sectt, sectt1, sectc, osect, esect, secto, csect, ttl, lsect,
          def_tg, def_ky, arr_tg, arr_ky, arr_cst, def_td, arr_td, cur_td,
          arr_cu, dcu, ocu, workert, flag, cur_khe, arr_khe, def_khe, arr_2he,
          a2, b2, c2, d2, e2, f2, g2, h2, zsect, asect, rsect,
          def_kh1, def_kh2, def_kh3, def_lk, def_cl,
          arr_kh1, arr_kh2, arr_kh3, arr_lk, arr_cl, arr_m2, arr_2h, cur_kh3, cur_cl, cur_m2)
      values(:pline, :d, :wk, :tplant, :tshop, 1, :sftc, 'D', :wday,
          :a, :b, :c, :e, 0, :a + :b + :c, :a + :b + :c + :e, :a + :b + :c + :e, 0,
          :a + :b + :c, :a + :b + :c, :a + :b + :c + :e, :a + :b + :c, 0, 0, 0, 0,
          0, 0, 0, 0, '', '', '', '', '',
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      d = d + 1;
    end
  end
end^
SET TERM ; ^

